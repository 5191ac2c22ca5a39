/*
 * Checks how the patrol time and the daily claims follow from the stored values, the new-day
 * answer and the clock. The tests write to the store, move the manual clock and call Initialize
 * again on the same controller to stand for a new start. Initialize counts the whole time since
 * the last claim, while CalculatePatrolTime in a running game stops growing after about a day.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PatrolFixture.h"
#include "engine/log/Log.h"

namespace economy::testing {
namespace {

using save::NameField;

class PatrolControllerTest : public PatrolFixture {};

TEST_F(PatrolControllerTest, AFirstRunHasTenMinutesOfPatrolAndThreeClaimsOfEachKind) {
    _newDay.NewDay = true;
    _patrol->Initialize();
    EXPECT_EQ(_patrol->PatrolTime(), 10min);
    EXPECT_EQ(_patrol->ShowedAd(), 3);
    EXPECT_EQ(_patrol->TakenEnergyPatrol(), 3);
    // With no claim stored, one is written ten minutes back: the clock stands at 12:00, so the
    // store holds 11:50.
    EXPECT_EQ(_system->GetValue<save::LocalDateTime>(NameField::LastPatrolRewardTime),
              save::LocalDateTime::FromTimePoint(_clock.Moment - 10min));
    EXPECT_EQ(StoredInt(NameField::ShowedAdInPatrol), 3);
}

// Both counters hold the claims still left, not those used, so they go down with each claim and
// back to 3 on a new day.
TEST_F(PatrolControllerTest, TheClaimsLeftRenewOnlyOnANewDay) {
    _system->SetValue(NameField::ShowedAdInPatrol, 1);
    _system->SetValue(NameField::TakenEnergyPatrol, 0);
    StartClaimedAgo(2h);
    EXPECT_EQ(_patrol->ShowedAd(), 1);
    EXPECT_EQ(_patrol->TakenEnergyPatrol(), 0);
    _patrol->EnergyPatrolTaken();
    EXPECT_EQ(_patrol->TakenEnergyPatrol(), 0) << "never below 0";

    _newDay.NewDay = true;
    StartClaimedAgo(2h);
    EXPECT_EQ(_patrol->ShowedAd(), 3);
    EXPECT_EQ(StoredInt(NameField::TakenEnergyPatrol), 3);
    _patrol->PatrolAdShowed();
    _patrol->EnergyPatrolTaken();
    EXPECT_EQ(StoredInt(NameField::ShowedAdInPatrol), 2);
    EXPECT_EQ(StoredInt(NameField::TakenEnergyPatrol), 2);
}

// Claims left are never below none nor above a day's three, whatever the store holds.
TEST_F(PatrolControllerTest, StoredClaimsLeftOutOfRangeAreReadAsTheNearestEnd) {
    struct Case {
        nlohmann::json Stored;
        int Left;
    };
    // The values of 1e300 fit no int, so they must be limited before they are converted: in C++
    // such a conversion is undefined.
    const Case cases[] = {{-5, 0}, {-1e300, 0}, {4, 3}, {1e300, 3}, {2, 2}};
    for (const Case& c : cases) {
        _system->SetValue(NameField::ShowedAdInPatrol, c.Stored);
        _system->SetValue(NameField::TakenEnergyPatrol, c.Stored);
        StartClaimedAgo(2h);
        EXPECT_EQ(_patrol->ShowedAd(), c.Left) << c.Stored.dump();
        EXPECT_EQ(_patrol->TakenEnergyPatrol(), c.Left) << c.Stored.dump();
    }
}

TEST_F(PatrolControllerTest, ARunningGameStopsCountingJustAboveADay) {
    StartClaimedAgo(1438min);
    _clock.Moment += 1min;
    EXPECT_EQ(_patrol->CalculatePatrolTime(), 1439min) << "still counting at 1439 minutes";
    _clock.Moment += 30s;
    EXPECT_EQ(_patrol->CalculatePatrolTime(), 1439min + 30s);
    // The count is held at the last value reached, 1439 minutes and 30 seconds. It is neither
    // rounded to the limit nor raised by the five hours.
    _clock.Moment += 5h;
    EXPECT_EQ(_patrol->CalculatePatrolTime(), 1439min + 30s);
}

TEST_F(PatrolControllerTest, AStartAfterDaysAwayCountsTheWholeAbsence) {
    StartClaimedAgo(72h);
    EXPECT_EQ(_patrol->PatrolTime(), 72h);
}

// A patrol time frozen above a day would otherwise be paid again on every claim.
TEST_F(PatrolControllerTest, AClaimRestartsThePatrolEvenFromAboveADay) {
    StartClaimedAgo(30h);
    // 30 hours is past the point where a running count is held, so the claim has to release the
    // hold as well as set the time to zero.
    _patrol->SetLastPatrolRewardTime();
    EXPECT_EQ(_patrol->PatrolTime(), 0s);
    _clock.Moment += 11min;
    EXPECT_EQ(_patrol->CalculatePatrolTime(), 11min);
    EXPECT_EQ(_system->GetValue<save::LocalDateTime>(NameField::LastPatrolRewardTime),
              save::LocalDateTime::FromTimePoint(_clock.Moment - 11min));
}

TEST_F(PatrolControllerTest, AClockMovedBeforeTheLastClaimShowsNoPatrolTimeAndKeepsTheClaim) {
    StartClaimedAgo(-3h);  // the last claim lies three hours ahead of the clock
    EXPECT_EQ(_patrol->PatrolTime(), 0s);
    // The stored claim lies at 15:00 and the clock moves from 12:00 to 15:20. The 20 minutes show
    // that the start did not overwrite the claim with its own time.
    _clock.Moment += 3h + 20min;
    EXPECT_EQ(_patrol->CalculatePatrolTime(), 20min);
}

// A date out of the clock's years would wrap to one centuries ago and pay for all of them.
TEST_F(PatrolControllerTest, AnUnreadableClaimTimeStartsThePatrolOver) {
    for (const char* stored :
         {"yesterday", "9999-12-31T23:59:59.000+00:00", "1969-12-31T23:59:59.000Z"}) {
        _system->SetValue(NameField::LastPatrolRewardTime, std::string(stored));
        // Created inside the loop and before Initialize, so each stored text must cause an error
        // of its own.
        engine::LogCapture log;
        _patrol->Initialize();
        EXPECT_EQ(_patrol->PatrolTime(), 10min) << stored;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << stored;
    }
}

}  // namespace
}  // namespace economy::testing
