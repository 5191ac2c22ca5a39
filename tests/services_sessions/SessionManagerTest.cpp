/*
 * Starts the session manager on chosen days and checks how the stored opening day decides between
 * a new day and a further start on the same one. A later day resets the daily count to 1 and
 * replaces the stored date; the same or an earlier day raises the count and keeps the date. The
 * total number of starts grows in both cases. The date text used for that storage is tested at the
 * end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    // Day 0 of the fixture's clock is 2024-05-01; the other expected dates count from it.
    EXPECT_EQ(_system->GetValue<std::string>(NameField::FirstOpeningDay), "2024-05-01");
}

// A second start, `thisDay` days after the first one.
struct SecondStart {
    const char* name;
    int thisDay;
    bool newDay;
    int startsOfTheDay;
    const char* storedDay;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from SessionsFixture.
class SecondStartTest : public SessionsFixture,
                        public ::testing::WithParamInterface<SecondStart> {};

TEST_P(SecondStartTest, TheStoredDaySettlesWhetherThisStartOpensANewDay) {
    const SecondStart& c = GetParam();
    StartOnDay(0);
    StartOnDay(c.thisDay);
    EXPECT_EQ(_sessions->IsNewDay(), c.newDay);
    EXPECT_EQ(_sessions->NumberSessionsPerDay(), c.startsOfTheDay);
    EXPECT_EQ(_sessions->NumberSessions(), 2);
    EXPECT_EQ(_system->GetValue<std::string>(NameField::FirstOpeningDay), c.storedDay);
}

// The name of each row becomes part of the test name, so it must be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Days, SecondStartTest,
    ::testing::Values(SecondStart{"SameDay", 0, false, 2, "2024-05-01"},
                      SecondStart{"NextDay", 1, true, 1, "2024-05-02"},
                      SecondStart{"AfterAWeekAway", 7, true, 1, "2024-05-08"},
                      // The clock moved back: the later stored day holds until today passes it.
                      SecondStart{"ClockMovedBackADay", -1, false, 2, "2024-05-01"}),
    [](const ::testing::TestParamInfo<SecondStart>& row) { return row.param.name; });

TEST_F(SessionManagerTest, ACountedDaySurvivesTheClockGoingBackAndForth) {
    // The date stored here is day 3. Day 0 and the second day 3 do not pass it, so they count as
    // starts 2 and 3 of that day, and only day 4 opens a new one.
    StartOnDay(3);
    StartOnDay(0);  // back three days: still the day of the last new-day start
    EXPECT_FALSE(_sessions->IsNewDay());
    StartOnDay(3);
    EXPECT_FALSE(_sessions->IsNewDay()) << "the same day again must not open a second new day";
    EXPECT_EQ(_sessions->NumberSessionsPerDay(), 3);
    StartOnDay(4);
    EXPECT_TRUE(_sessions->IsNewDay());
}

TEST_F(SessionManagerTest, AnUnreadableStoredDayIsReportedAndRewrittenAsToday) {
    save::SaveSystem& system = Start();
    system.SetValue(NameField::FirstOpeningDay, std::string("01/05/2024"));
    engine::LogCapture log;
    // A manager is built by hand because the bad date has to be in the save before Initialize
    // reads it.
    SessionManager sessions(system, _analytics, _clock);
    sessions.Initialize();
    EXPECT_TRUE(sessions.IsNewDay());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(system.GetValue<std::string>(NameField::FirstOpeningDay), "2024-05-01");
}

TEST(LocalCalendar, ShortDatesReadBackAndBadTextIsRefused) {
    using std::chrono::year_month_day;
    const year_month_day leap{std::chrono::year(2024), std::chrono::February, std::chrono::day(29)};
    EXPECT_EQ(LocalCalendar::ShortDateText(leap), "2024-02-29");
    EXPECT_EQ(LocalCalendar::ParseShortDate("2024-02-29"), leap);
    // Covers both kinds of refusal: 2023-02-29 is well formed but not a real date, as 2023 is no
    // leap year, while 2024-1-01 names a real day with a digit missing. A stray character at the
    // end is refused too.
    for (const char* bad :
         {"", "2023-02-29", "2024-13-01", "2024-1-01", "2024/01/01", "24-01-2024", "2024-01-0x"})
        EXPECT_EQ(LocalCalendar::ParseShortDate(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace services::testing
