#include <gtest/gtest.h>

#include <cmath>

#include "PatrolFixture.h"

namespace economy::testing {
namespace {

// The fixture's tuning: gold 100 + 50 per chapter, experience 40 + 20 per chapter, an hour.
struct PatrolCase {
    const char* name;
    int chapter;
    int minutes;
    int goldInHour;
    int gold;
    int exp;
    float scrolls;
    float parts;
};

class PatrolRewardTest : public PatrolFixture, public ::testing::WithParamInterface<PatrolCase> {};

TEST_P(PatrolRewardTest, AmountsFollowTheFurthestChapterAndThePatrolMinutes) {
    const PatrolCase& c = GetParam();
    SetFurthestChapter(c.chapter);
    StartClaimedAgo(std::chrono::minutes(c.minutes) + 20s);
    _rewards->CalculatePatrolReward(0);
    EXPECT_EQ(_rewards->PatrolGoldInHour(), c.goldInHour);
    EXPECT_EQ(_rewards->PatrolGoldValue(), c.gold);
    EXPECT_EQ(_rewards->PatrolExpValue(), c.exp);
    EXPECT_EQ(_rewards->PatrolScrollValue(), static_cast<int>(c.scrolls));
    EXPECT_EQ(_rewards->ParolPartValue(), static_cast<int>(c.parts));
    // A fraction is one more unit in the payout.
    _rewards->RecievePatrolReward();
    EXPECT_EQ(PatrolShown(ResourceType::ScrollOfEnchant), static_cast<int>(std::ceil(c.scrolls)));
    EXPECT_EQ(PatrolShown(ResourceType::EquipmentPart), static_cast<int>(std::ceil(c.parts)));
}

INSTANTIATE_TEST_SUITE_P(
    Minutes, PatrolRewardTest,
    ::testing::Values(
        // Chapter 1: 150 gold (2 a minute) and 60 experience (1 a minute) an hour.
        PatrolCase{"Nothing", 1, 0, 150, 0, 0, 0.0f, 0.0f},
        PatrolCase{"NineMinutesPayOneScroll", 1, 9, 150, 18, 9, 1.0f, 0.0f},
        // (1 / 2 + 3) / 60 x 10: half a scroll, paid as one.
        PatrolCase{"TenMinutesFirstRun", 1, 10, 150, 20, 10, 0.5f, 0.0f},
        PatrolCase{"BetweenTenAndAnHourIsFlat", 1, 45, 150, 90, 45, 3.0f, 0.0f},
        PatrolCase{"TwoHours", 1, 120, 150, 240, 120, 6.0f, 0.0f},
        PatrolCase{"FiveHoursRaiseThePartsToOne", 1, 300, 150, 600, 300, 15.0f, 1.0f},
        // Chapter 5: 350 gold (5 a minute), 140 experience (2 a minute), a part per five.
        PatrolCase{"ChapterFiveFlat", 5, 30, 350, 150, 60, 3.0f, 1.0f},
        // Chapter 10: (5 + 3) / 60 scrolls and 2 / 5 / 60 parts a minute.
        PatrolCase{"ChapterTenTwoHours", 10, 120, 600, 1200, 480, 16.0f, 0.8f}),
    [](const ::testing::TestParamInfo<PatrolCase>& row) { return row.param.name; });

class PatrolPayoutTest : public PatrolFixture {};

TEST_F(PatrolPayoutTest, FiveHoursPayTheSameWhateverThePatrolTime) {
    StartClaimedAgo(3min);
    _rewards->CalculatePatrolReward(5);
    EXPECT_EQ(_rewards->PatrolGoldValue(), 600);
    EXPECT_EQ(_rewards->PatrolScrollValue(), 15);
}

TEST_F(PatrolPayoutTest, ThePayoutGoesToTheAccountTheBankAndTheInventory) {
    StartClaimedAgo(2h);
    _rewards->CalculatePatrolReward(0);
    const int gold = TotalGold();
    const int scrolls = Owned(ResourceType::ScrollOfEnchant);
    _rewards->RecievePatrolReward();
    EXPECT_EQ(TotalGold(), gold + 240);
    EXPECT_FLOAT_EQ(_metaExp, 120.0f);
    EXPECT_EQ(Owned(ResourceType::ScrollOfEnchant), scrolls + 6);
    EXPECT_EQ(_bank->PlayerBattleGold(), 0.0) << "patrol gold is not battle gold";
}

// The bank reads 0 gold as "this wave's dropped gold": an empty patrol must pay nothing.
TEST_F(PatrolPayoutTest, AnEmptyPatrolPaysNoGold) {
    StartClaimedAgo(0s);
    _wave.Wave = 7;
    _rewards->CalculatePatrolReward(0);
    const int gold = TotalGold();
    _rewards->RecievePatrolReward();
    EXPECT_EQ(TotalGold(), gold);
    EXPECT_TRUE(_rewards->PatrolRewardResources().empty());
}

TEST_F(PatrolPayoutTest, WithoutSourcesTheRatesAreChapterOnesAndNothingAccrues) {
    _rewards->SetPatrolSources(nullptr, nullptr);
    _rewards->CalculatePatrolReward(0);
    EXPECT_EQ(_rewards->PatrolGoldInHour(), 150);
    EXPECT_EQ(_rewards->PatrolGoldValue(), 0);
}

}  // namespace
}  // namespace economy::testing
