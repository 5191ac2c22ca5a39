/*
 * Compares the HUD's two number formats, play time and grouped thousands, with tables of expected
 * texts that include the edges of their ranges.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ui/HudFormat.h"

namespace battle {
namespace {

TEST(HudFormat, PlayTimeShowsTheMinutesPartAndSecondsWithTwoDigitsEach) {
    // Whole hours are dropped: 3675 seconds is 1 hour, 1 minute and 15 seconds and reads "01:15",
    // just like 75. Negative time reads as zero.
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00"},    {9, "00:09"},    {75, "01:15"}, {600, "10:00"},
                 {3599, "59:59"}, {3675, "01:15"}, {-5, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(HudFormat::PlayTime(c.seconds), c.shown) << c.seconds;
}

TEST(HudFormat, ThousandsGroupsDigitsInThrees) {
    // INT_MIN has no positive counterpart in int, so its digits cannot be had by simply negating
    // it.
    const struct {
        int value;
        const char* shown;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {12345, "12,345"},
                 {-1234567, "-1,234,567"},
                 {INT_MAX, "2,147,483,647"},
                 {INT_MIN, "-2,147,483,648"}};
    for (const auto& c : cases) EXPECT_EQ(HudFormat::Thousands(c.value), c.shown) << c.value;
}

}  // namespace
}  // namespace battle
