/*
 * Checks the text form of LocalDateTime in both directions: writing gives milliseconds and an
 * offset, and reading takes an offset or Z within a limited range of years. Parse answers bad text
 * with an empty result, while the JSON conversion throws.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "save/LocalDateTime.h"

namespace save {
namespace {

TEST(LocalDateTimeTest, WritesIsoTextWithTheOffsetAndReadsItBack) {
    const auto now = LocalDateTime::Now();
    const std::string text = now.ToIso8601();
    // Date, 'T' and time with milliseconds take 23 characters and the offset 6.
    ASSERT_EQ(text.size(), 29u) << text;  // 2024-05-01T14:03:07.250+02:00
    EXPECT_EQ(text[10], 'T');
    const auto parsed = LocalDateTime::Parse(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->OffsetMinutes(), now.OffsetMinutes());
    // The text ends at milliseconds, so the clock's finer digits are cut off before comparing.
    EXPECT_EQ(parsed->TimePoint(), std::chrono::floor<std::chrono::milliseconds>(now.TimePoint()));
    EXPECT_EQ(nlohmann::json(now).get<LocalDateTime>(), *parsed);
}

TEST(LocalDateTimeTest, ParsesOffsetsAndRejectsMalformedText) {
    // All three are one moment: 01:30 less 2 hours is 23:30 the day before, which is 29 February
    // in a leap year, and 20:00 plus 3:30 is 23:30 too.
    const auto east = LocalDateTime::Parse("2024-03-01T01:30:00+02:00");
    const auto utc = LocalDateTime::Parse("2024-02-29T23:30:00Z");
    const auto west = LocalDateTime::Parse("2024-02-29T20:00:00.0000000-03:30");
    ASSERT_TRUE(east && utc && west);
    EXPECT_EQ(east->TimePoint(), utc->TimePoint());
    EXPECT_EQ(west->TimePoint(), utc->TimePoint());
    // The sign covers the minutes as well: -(3 * 60 + 30) = -210.
    EXPECT_EQ(west->OffsetMinutes(), -210);
    EXPECT_EQ(west->ToIso8601(), "2024-02-29T20:00:00.000-03:30");

    // Each text has its own flaw: no such day, hour 24, no offset, a space for the 'T', a point
    // without digits, an offset without its colon, text after the end.
    for (const char* bad : {"", "2024-02-30T00:00:00Z", "2024-02-01T24:00:00Z",
                            "2024-02-01T00:00:00", "2024-02-01 00:00:00Z", "2024-02-01T00:00:00.Z",
                            "2024-02-01T00:00:00+0200", "2024-02-01T00:00:00Zjunk"})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
    EXPECT_THROW(nlohmann::json("yesterday").get<LocalDateTime>(), nlohmann::json::exception);
}

// Beyond these years a moment overflows the clock's nanoseconds and would read as another date.
TEST(LocalDateTimeTest, OnlyTheYearsNineteenSeventyToTwentyTwoHundredParse) {
    struct Case {
        const char* Text;
        bool Parses;
    };
    // The first four sit one millisecond to either side of the two limits.
    const Case cases[] = {
        {"1970-01-01T00:00:00.000Z", true},  {"2200-12-31T23:59:59.999+00:00", true},
        {"1969-12-31T23:59:59.999Z", false}, {"2201-01-01T00:00:00.000Z", false},
        {"2262-04-12T00:00:00.000Z", false}, {"9999-12-31T23:59:59.999+00:00", false},
        {"0000-01-01T00:00:00.000Z", false},
    };
    for (const Case& c : cases) {
        const auto parsed = LocalDateTime::Parse(c.Text);
        ASSERT_EQ(parsed.has_value(), c.Parses) << c.Text;
        if (parsed) {
            EXPECT_EQ(parsed->ToIso8601().substr(0, 4), std::string(c.Text).substr(0, 4)) << c.Text;
        }
    }
}

}  // namespace
}  // namespace save
