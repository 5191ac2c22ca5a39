/*
 * Runs the energy controller through launches, ticks, spending and video rewards. Two stored
 * values carry its state between launches: the energy, and a reference time from which unpaid
 * periods are counted. Time has two sources here: the tests move _clock.Moment, against which the
 * reference is measured, and CountSeconds delivers the ticks that run the countdown. The
 * expectations rest on a cap of 30, one unit for each 300 seconds and 10 units for a video.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "EnergyFixture.h"
#include "engine/log/Log.h"

namespace economy::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// The time one unit takes to return; it must agree with the settings the controller is given.
constexpr seconds Period{300};

class EnergyControllerTest : public EnergyFixture {};

TEST_F(EnergyControllerTest, FirstRunFillsToTheCap) {
    // Neither an energy nor a reference is stored, which is what marks a first run.
    EnergyController& energy = Begin(std::nullopt, std::nullopt);
    EXPECT_EQ(energy.GetCurrentEnergy(), 30);
    EXPECT_EQ(StoredEnergy(), 30);
    EXPECT_EQ(_events.Full, 1);
    EXPECT_EQ(_events.Values, std::vector<int>{30});
    EXPECT_FALSE(energy.IsRefilling());
    EXPECT_FALSE(StoredTime()) << "no reference until something is spent";
}

TEST_F(EnergyControllerTest, OfflineCatchUpPaysWholePeriodsAndKeepsThePartWaited) {
    // 1000 seconds hold 3 whole periods and 100 seconds over, so 20 becomes 23 and 300 - 100 = 200
    // seconds remain.
    EnergyController& energy = Begin(20, TimeText(-seconds(1000)));
    EXPECT_EQ(energy.GetCurrentEnergy(), 23);
    EXPECT_EQ(energy.RemainingTime(), seconds(200));
    EXPECT_TRUE(energy.IsRefilling());
    EXPECT_EQ(_events.Full, 0);
    EXPECT_EQ(StoredTime(), TimeText(-seconds(100))) << "moved forward by the 3 periods paid";
}

TEST_F(EnergyControllerTest, RestartsNeverPayTheSameAbsenceTwice) {
    Begin(20, TimeText(-seconds(1000)));
    struct Step {
        seconds Away;
        int Energy;
        seconds Remaining;
    };
    // The first launch left 100 seconds waited. Two restarts at once add nothing, 100 seconds more
    // leave 100 to go, and the next 100 complete the period, which pays one unit and begins a full
    // one.
    const std::vector<Step> restarts = {
        {seconds(0), 23, seconds(200)},
        {seconds(0), 23, seconds(200)},
        {seconds(100), 23, seconds(100)},
        {seconds(100), 24, seconds(300)},
    };
    for (const Step& step : restarts) {
        _clock.Moment += step.Away;
        EnergyController& energy = Restart();
        EXPECT_EQ(energy.GetCurrentEnergy(), step.Energy) << step.Away.count();
        EXPECT_EQ(energy.RemainingTime(), step.Remaining) << step.Away.count();
    }
}

TEST_F(EnergyControllerTest, CatchUpToTheCapStopsRefilling) {
    // Five hours are 60 periods, but only the 2 units missing from the cap are paid.
    EnergyController& energy = Begin(28, TimeText(-std::chrono::hours(5)));
    EXPECT_EQ(energy.GetCurrentEnergy(), 30);
    EXPECT_EQ(_events.Full, 1);
    EXPECT_FALSE(energy.IsRefilling());
}

TEST_F(EnergyControllerTest, AnUnusableReferenceAddsNothingLosesNothingAndRestartsFromNow) {
    struct Case {
        const char* Name;
        std::string Stored;
        const char* Logged;
    };
    const std::vector<Case> cases = {
        {"ClockMovedBack", TimeText(std::chrono::hours(1)), "later than now"},
        {"NotADate", "last tuesday", "does not hold a date and time"},
        // Out of the clock's years: would wrap to a date long past and refill at once.
        {"FarFuture", "9999-12-31T23:59:59.000+00:00", "does not hold a date and time"},
        {"BeforeNineteenSeventy", "1969-12-31T23:59:59.000Z", "does not hold a date and time"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EnergyController& energy = Begin(20, c.Stored);
        EXPECT_EQ(energy.GetCurrentEnergy(), 20) << c.Name;
        EXPECT_EQ(energy.RemainingTime(), Period) << c.Name;
        EXPECT_TRUE(energy.IsRefilling()) << c.Name;
        EXPECT_EQ(StoredTime(), TimeText(seconds(0))) << c.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "LastEnergyAddTime")) << c.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.Logged)) << c.Name;

        // 1000 seconds later 3 units arrive, which shows that the replaced reference was stored
        // and is the one counted from.
        _clock.Moment += seconds(1000);
        EXPECT_EQ(Restart().GetCurrentEnergy(), 23) << c.Name << ": counts from the new reference";
    }
}

// A stored energy out of 0..cap would start the game below zero or above the cap.
TEST_F(EnergyControllerTest, AStoredEnergyOutOfRangeStartsAtTheNearestEnd) {
    struct Case {
        nlohmann::json Stored;
        int Energy;  // 1000 s away: three units on top
    };
    // The amount is first brought into 0..30 and then caught up: -1 counts as 0 and ends at 3,
    // while 31 counts as 30 and stays there. A text is no number and counts as 0.
    const Case cases[] = {
        {-1000000, 3}, {-1, 3}, {-1e300, 3}, {1e300, 30}, {31, 30}, {"twenty", 3},
    };
    for (const Case& c : cases) {
        LogCapture log;
        save::SaveSystem& system = Start();
        // Stored as raw JSON, because a row may hold a text or a number that no int can hold.
        system.SetValue(save::NameField::CurrentEnergy, c.Stored);
        system.SetValue(save::NameField::LastEnergyAddTime, TimeText(-seconds(1000)));
        EnergyController& energy = Launch();
        EXPECT_EQ(energy.GetCurrentEnergy(), c.Energy) << c.Stored.dump();
        // Either level passes, since the rows mix amounts out of range with a value of the wrong
        // type.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "CurrentEnergy") ||
                    log.Contains(LogLevel::Error, "CurrentEnergy"))
            << c.Stored.dump();
        EXPECT_GE(*StoredEnergy(), 0) << c.Stored.dump();
    }
}

TEST_F(EnergyControllerTest, SpendingAtTheCapStartsTheCountdownAndAUnitFollowsIt) {
    EnergyController& energy = Begin(std::nullopt, std::nullopt);
    // The launch has already announced the full energy; clearing leaves only what the spending
    // raises.
    _events = {};
    ASSERT_TRUE(energy.TrySpendEnergy(5));
    EXPECT_EQ(energy.GetCurrentEnergy(), 25);
    EXPECT_EQ(StoredEnergy(), 25);
    EXPECT_EQ(_events.Remaining, std::vector<seconds>{Period}) << "announced at once";
    EXPECT_EQ(StoredTime(), TimeText(seconds(0)));
    EXPECT_TRUE(energy.IsRefilling());

    // 300 ticks bring the countdown from 300 to 0 without paying; the unit needs one tick more.
    CountSeconds(300);
    EXPECT_EQ(energy.RemainingTime(), seconds(0));
    EXPECT_EQ(_events.Remaining.back(), seconds(0));
    EXPECT_EQ(energy.GetCurrentEnergy(), 25) << "the unit comes on the tick after 00:00";

    // The clock moves on so that a reference renewed with the unit differs from the one written by
    // the spending.
    _clock.Moment += seconds(301);
    CountSeconds(1);
    EXPECT_EQ(energy.GetCurrentEnergy(), 26);
    EXPECT_EQ(energy.RemainingTime(), Period);
    EXPECT_EQ(StoredTime(), TimeText(seconds(0)));
    // One event from the spending and one from each of the 300 ticks; the tick that pays the unit
    // adds none.
    EXPECT_EQ(_events.Remaining.size(), 301u) << "no event when the next period begins";
}

TEST_F(EnergyControllerTest, SpendingBelowTheCapLeavesTheCountdownRunning) {
    EnergyController& energy = Begin(20, TimeText(-seconds(100)));
    _events = {};
    // Only the clock moves and no tick runs, so the countdown still has the 300 - 100 = 200
    // seconds it had at launch.
    _clock.Moment += seconds(50);
    ASSERT_TRUE(energy.TrySpendEnergy(5));
    EXPECT_EQ(energy.GetCurrentEnergy(), 15);
    EXPECT_EQ(energy.RemainingTime(), seconds(200));
    EXPECT_TRUE(_events.Remaining.empty());
    EXPECT_EQ(StoredTime(), TimeText(seconds(0)));
}

TEST_F(EnergyControllerTest, SpendingMoreThanIsLeftChangesNothing) {
    // TimeText counts from the clock's present moment, so the text is taken once, before the clock
    // moves, and compared unchanged.
    const std::string before = TimeText(-seconds(10));
    EnergyController& energy = Begin(4, before);
    _events = {};
    // With the clock moved, a reference rewritten by the refused spending would show.
    _clock.Moment += seconds(30);
    EXPECT_FALSE(energy.TrySpendEnergy(5));
    EXPECT_EQ(energy.GetCurrentEnergy(), 4);
    EXPECT_EQ(StoredEnergy(), 4);
    EXPECT_EQ(StoredTime(), before);
    EXPECT_TRUE(_events.Values.empty());
    EXPECT_TRUE(_events.Remaining.empty());
}

TEST_F(EnergyControllerTest, TheLastUnitReachesTheCapAndStopsTheCountdown) {
    EnergyController& energy = Begin(29, TimeText(-seconds(299)));
    ASSERT_EQ(energy.RemainingTime(), seconds(1));
    _events = {};
    // The first tick brings the last second to 0 and the second one pays the unit that fills the
    // energy.
    CountSeconds(2);
    EXPECT_EQ(energy.GetCurrentEnergy(), 30);
    EXPECT_EQ(_events.Full, 1);
    EXPECT_FALSE(energy.IsRefilling());
    CountSeconds(5);
    EXPECT_EQ(_events.Values, std::vector<int>{30}) << "no ticks once full";
}

TEST_F(EnergyControllerTest, VideoEnergyIsCapped) {
    struct Case {
        int Before;
        int After;
        bool Full;
    };
    // 29 + 10 stops at 30 and 15 + 10 gives 25. At 30 nothing can be added, yet the full event is
    // still raised.
    for (const Case& c : std::vector<Case>{{29, 30, true}, {15, 25, false}, {30, 30, true}}) {
        // A reference of now leaves no period to pay at launch, so the change comes from the video
        // alone.
        EnergyController& energy = Begin(c.Before, TimeText(seconds(0)));
        _events = {};
        energy.AddEnergyAD();
        EXPECT_EQ(energy.GetCurrentEnergy(), c.After) << c.Before;
        EXPECT_EQ(StoredEnergy(), c.After) << c.Before;
        EXPECT_EQ(_events.Full, c.Full ? 1 : 0) << c.Before;
        EXPECT_EQ(energy.IsRefilling(), !c.Full) << c.Before;
    }
}

TEST_F(EnergyControllerTest, RegistersWithTheValidator) {
    Begin(5, TimeText(seconds(0)));
    // The launch alone makes the controller known to the validator, and a price equal to the
    // energy is enough.
    EXPECT_TRUE(_validator->IsEnoughEnergy(5));
    EXPECT_FALSE(_validator->IsEnoughEnergy(6));
}

}  // namespace
}  // namespace economy::testing
