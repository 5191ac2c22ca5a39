/*
 * Checks how starts of the game are counted and when one opens a new day, by setting the clock,
 * starting again on the same save and reading the counters and the stored day. Most of it goes
 * through StartOnDay; the tests of damaged values instead put a value into the save first and then
 * initialise a SessionManager of their own on it. The stored day is the link between starts: a
 * later date opens a new day, an equal or earlier one does not. The last test covers the date text
 * that this comparison rests on.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "SessionsFixture.h"
#include "engine/log/Log.h"
#include "services/sessions/LocalCalendar.h"

namespace services::testing {
namespace {

using save::NameField;

class SessionManagerTest : public SessionsFixture {};

TEST_F(SessionManagerTest, TheFirstStartEverIsANewDayWithOneStart) {
    StartOnDay(0);
    EXPECT_TRUE(_sessions->IsNewDay());
    EXPECT_EQ(_sessions->NumberSessionsPerDay(), 1);
    EXPECT_EQ(_sessions->NumberSessions(), 1);
    // The field follows the latest day that opened as new, so later rows expect it to move on from
    // this date.
    EXPECT_EQ(_system->GetValue<std::string>(NameField::FirstOpeningDay), "2024-05-01");
}

// A second start, `thisDay` days after the first one.
struct SecondStart {
    const char* name;
    int thisDay;
    bool newDay;
    // Counts this start too: 1 on a new day, 2 when the first start's day still holds.
    int startsOfTheDay;
    const char* storedDay;
};

class SecondStartTest : public SessionsFixture,
                        public ::testing::WithParamInterface<SecondStart> {};

TEST_P(SecondStartTest, TheStoredDaySettlesWhetherThisStartOpensANewDay) {
    const SecondStart& c = GetParam();
    StartOnDay(0);
    StartOnDay(c.thisDay);
    EXPECT_EQ(_sessions->IsNewDay(), c.newDay);
    EXPECT_EQ(_sessions->NumberSessionsPerDay(), c.startsOfTheDay);
    // The total grows with both starts, whatever the day does.
    EXPECT_EQ(_sessions->NumberSessions(), 2);
    EXPECT_EQ(_system->GetValue<std::string>(NameField::FirstOpeningDay), c.storedDay);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Days, SecondStartTest,
    ::testing::Values(SecondStart{"SameDay", 0, false, 2, "2024-05-01"},
                      SecondStart{"NextDay", 1, true, 1, "2024-05-02"},
                      SecondStart{"AfterAWeekAway", 7, true, 1, "2024-05-08"},
                      // The clock moved back: the later stored day holds until today passes it.
                      SecondStart{"ClockMovedBackADay", -1, false, 2, "2024-05-01"}),
    [](const ::testing::TestParamInfo<SecondStart>& row) { return row.param.name; });

TEST_F(SessionManagerTest, ACountedDaySurvivesTheClockGoingBackAndForth) {
    // Stores May 4. The start on May 1 is the second of that day and the return to May 4 the
    // third, hence 3 below; only May 5 opens a new day.
    StartOnDay(3);
    StartOnDay(0);  // back three days: still the day of the last new-day start
    EXPECT_FALSE(_sessions->IsNewDay());
    StartOnDay(3);
    EXPECT_FALSE(_sessions->IsNewDay()) << "the same day again must not open a second new day";
    EXPECT_EQ(_sessions->NumberSessionsPerDay(), 3);
    StartOnDay(4);
    EXPECT_TRUE(_sessions->IsNewDay());
}

// Counts out of 0..the largest int would go negative or overflow on the next start.
TEST_F(SessionManagerTest, StoredCountsOutOfRangeAreReadAsTheNearestEnd) {
    struct Case {
        nlohmann::json Stored;
        int Sessions;  // after this start
    };
    // -4 and -1e300 are read as 0 and become 1 with this start. 1e300 is read as the largest int
    // and stays there, as adding one would overflow. 41 is in range and simply becomes 42.
    const Case cases[] = {{-4, 1}, {-1e300, 1}, {1e300, std::numeric_limits<int>::max()}, {41, 42}};
    for (const Case& c : cases) {
        save::SaveSystem& system = Start();
        system.SetValue(NameField::NumberSessions, c.Stored);
        // A manager of its own, because StartOnDay would initialise one before the bad value could
        // be stored.
        SessionManager sessions(system, _analytics, _clock);
        sessions.Initialize();
        EXPECT_EQ(sessions.NumberSessions(), c.Sessions) << c.Stored.dump();
    }
}

// A day far ahead would otherwise hold every later start on the same day, for good.
TEST_F(SessionManagerTest, AnUnreadableStoredDayIsReportedAndRewrittenAsToday) {
    // The first is in another format. The others are real dates written correctly, but outside the
    // accepted years 1970 to 2200.
    for (const char* stored : {"01/05/2024", "9999-12-31", "2201-01-01", "1969-12-31"}) {
        save::SaveSystem& system = Start();
        system.SetValue(NameField::FirstOpeningDay, std::string(stored));
        // Capturing has to begin before Initialize, where the stored day is read and the error
        // logged.
        engine::LogCapture log;
        SessionManager sessions(system, _analytics, _clock);
        sessions.Initialize();
        EXPECT_TRUE(sessions.IsNewDay()) << stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << stored;
        EXPECT_EQ(system.GetValue<std::string>(NameField::FirstOpeningDay), "2024-05-01") << stored;
    }
}

TEST(LocalCalendar, ShortDatesReadBackAndBadTextIsRefused) {
    using std::chrono::year_month_day;
    // A leap day, so that the month's length has to be worked out with the year; 2023-02-29 is
    // refused below.
    const year_month_day leap{std::chrono::year(2024), std::chrono::February, std::chrono::day(29)};
    EXPECT_EQ(LocalCalendar::ShortDateText(leap), "2024-02-29");
    EXPECT_EQ(LocalCalendar::ParseShortDate("2024-02-29"), leap);
    // Both ends of the accepted range are included; the days just outside them are among the bad
    // texts.
    EXPECT_TRUE(LocalCalendar::ParseShortDate("1970-01-01"));
    EXPECT_TRUE(LocalCalendar::ParseShortDate("2200-12-31"));
    // Besides impossible dates, the list holds a one-digit month, other separators, another field
    // order and a letter after a valid digit: the text must match in full.
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-1-01", "2024/01/01", "24-01-2024",
                            "2024-01-0x", "1969-12-31", "2201-01-01", "9999-12-31"})
        EXPECT_EQ(LocalCalendar::ParseShortDate(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace services::testing
