/*
 * Checks what a finished battle pays: experience, gold, enchant scrolls and equipment parts, for
 * main-line chapters and the endless dungeon. A test usually calls the fixture's Reward, which
 * sets the wave, hands the chapter to the controller and then asks for the reward. The result is
 * read both from the controller's list for this battle and from the bank and inventory, which keep
 * growing over several rewards in one test. That is why many checks compare balances before and
 * after.
 */
#include <gtest/gtest.h>

#include "RewardFixture.h"

namespace battle::testing {
namespace {

class RewardControllerTest : public RewardFixture {};

// With 16 waves p is the wave over 16, at most 1, and scales the full 100 exp and 250 gold: wave
// 12 gives 0.75, so 75 and 187.5. Scrolls and parts follow the outcome instead of p.
TEST_F(RewardControllerTest, MainLineRewardsGrowWithTheShareOfWavesReached) {
    const struct {
        int wave;
        bool isWin;
        float exp, gold;
        int scrolls, parts;
    } cases[] = {
        {8, false, 50.0f, 125.0f, 1, 0},  // p = 0.5; a defeat gives half the scrolls (3 / 2)
        {16, true, 100.0f, 250.0f, 3, 4}, {20, true, 100.0f, 250.0f, 3, 4},  // p is capped at 1
        {4, true, 25.0f, 62.5f, 3, 4},  // a victory pays every scroll and part
        {12, false, 75.0f, 187.5f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        const int goldBefore = TotalGold();
        const int scrollsBefore = Owned(ResourceType::ScrollOfEnchant);
        const int partsBefore = Owned(ResourceType::EquipmentPart);
        Reward(*_mainLine, c.wave, c.isWin);
        EXPECT_FLOAT_EQ(_rewards->BattleExpValue(), c.exp);
        EXPECT_FLOAT_EQ(_rewards->BattleGoldValue(), c.gold);
        // The bank takes whole gold and drops the fraction of each payment: 62.5 adds 62, then
        // 187.5 adds 187. A half carried over would make the last difference 188.
        EXPECT_EQ(TotalGold() - goldBefore, static_cast<int>(c.gold));
        EXPECT_EQ(Shown(ResourceType::ScrollOfEnchant), c.scrolls);
        EXPECT_EQ(Shown(ResourceType::EquipmentPart), c.parts);
        EXPECT_EQ(Owned(ResourceType::ScrollOfEnchant) - scrollsBefore, c.scrolls);
        EXPECT_EQ(Owned(ResourceType::EquipmentPart) - partsBefore, c.parts);
    }
}

// Half of a single scroll rounds down to none, and a defeat pays no parts, so the list is empty.
// Gold is still paid: 100 + 1 x 50 is 150 in full, and wave 5 of 10 halves it.
TEST_F(RewardControllerTest, ADefeatInChapterOneWithOneScrollPerChapterGivesNoScroll) {
    Chapter& first = _chapters.Add(1, std::make_unique<Chapter>());
    first.MonsterConfigs.resize(10);
    Reward(first, 5, false);
    EXPECT_TRUE(_rewards->RewardResources().empty());
    EXPECT_FLOAT_EQ(_rewards->BattleGoldValue(), 0.5f * 150.0f);
}

// The number of steps k is the wave divided by the threshold, rounded down: 25 over 10 gives 2.
// Experience and gold ignore k and grow by 5 and 20 a wave.
TEST_F(RewardControllerTest, EndlessRewardsGoByWaveAndThresholdWhateverTheOutcome) {
    const struct {
        int wave;
        int threshold;
        float chance;
        int scrolls, parts;
    } cases[] = {
        {25, 10, 0.0f, 3, 2},                           // k = 2: 1.5 x 2 scrolls, 1 x 2 parts
        {25, 10, 100.0f, 4, 2},                         // plus the bonus scroll
        {7, 10, 0.0f, 0, 0},                            // k = 0: only the chance of one scroll
        {7, 10, 100.0f, 1, 0},  {30, 0, 100.0f, 1, 0},  // no threshold: no steps
    };
    for (const bool isWin : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.wave << " " << c.threshold << " " << c.chance);
            // The container was given the address of this config, so a change made before Reward
            // reaches the controller without building it again.
            _config.EndlessWaveThreshold = c.threshold;
            _config.DropChance = c.chance;
            const int goldBefore = TotalGold();
            Reward(*_endless, c.wave, isWin);
            EXPECT_FLOAT_EQ(_rewards->BattleExpValue(), 5.0f * static_cast<float>(c.wave));
            EXPECT_FLOAT_EQ(_rewards->BattleGoldValue(), 20.0f * static_cast<float>(c.wave));
            EXPECT_EQ(TotalGold() - goldBefore, 20 * c.wave);
            EXPECT_EQ(Shown(ResourceType::ScrollOfEnchant), c.scrolls);
            EXPECT_EQ(Shown(ResourceType::EquipmentPart), c.parts);
        }
    }
}

TEST_F(RewardControllerTest, TheExperienceGoesToTheAccountAndTheGoldIsNotBattleGold) {
    Reward(*_mainLine, 8, false);
    EXPECT_FLOAT_EQ(_metaExp, 50.0f);
    EXPECT_EQ(_bank->GetGoldValue(economy::PlayerGoldType::Total), 125);
    EXPECT_EQ(_bank->PlayerBattleGold(), 0.0);
    Reward(*_mainLine, 16, true);
    // The callback reports the account's running total, so the second reward of 100 shows as 150.
    EXPECT_FLOAT_EQ(_metaExp, 150.0f);
}

TEST_F(RewardControllerTest, ThreeScrollsWithOneIdAreOneCardOfThreeAndTheStackIsNotCountedTwice) {
    Reward(*_mainLine, 16, true);
    int scrollCards = 0;
    for (const RewardResource& entry : _rewards->RewardResources()) {
        if (entry.Resource->GetResourceType() != ResourceType::ScrollOfEnchant) continue;
        ++scrollCards;
        EXPECT_EQ(entry.Resource->ItemId(), economy::testing::WeaponScroll);
        EXPECT_EQ(entry.Amount, 3);
    }
    EXPECT_EQ(scrollCards, 1);
    EXPECT_EQ(_inventory->GetResourceAmount(ResourceType::ScrollOfEnchant, EquipmentSlot::Weapon),
              3);
    // Parts come from two configurations: one card per id, the units adding up.
    EXPECT_EQ(_rewards->RewardResources().size(), 3u);
}

TEST_F(RewardControllerTest, CardsShowOnlyThisBattlesUnitsOverAnExistingStack) {
    // These five lie in the inventory before the battle. The card must show the 3 won, while the
    // stack grows to 8.
    _factory->CreateResource(ResourceType::ScrollOfEnchant, 5);
    Reward(*_mainLine, 16, true);
    ASSERT_FALSE(_rewards->RewardResources().empty());
    // The scrolls are expected to come first in the list, ahead of the parts.
    EXPECT_EQ(_rewards->RewardResources()[0].Amount, 3);
    EXPECT_EQ(_inventory->GetResourceAmount(ResourceType::ScrollOfEnchant, EquipmentSlot::Weapon),
              8);
}

TEST_F(RewardControllerTest, EveryRewardStartsWithAnEmptyList) {
    Reward(*_mainLine, 16, true);
    Reward(*_endless, 7, false);  // no step, no bonus chance
    EXPECT_TRUE(_rewards->RewardResources().empty());
}

TEST_F(RewardControllerTest, WithoutAChapterNothingIsPaid) {
    // Called directly, because the Reward helper would set a chapter first.
    _rewards->RecieveBattleReward(true);
    EXPECT_EQ(TotalGold(), 0);
    EXPECT_EQ(_rewards->BattleGoldValue(), 0.0f);
    EXPECT_TRUE(_rewards->RewardResources().empty());
}

// The bank reads 0 as "the dropped gold of this wave"; a reward of nothing pays nothing.
TEST_F(RewardControllerTest, AZeroGoldRewardPaysNoDroppedGold) {
    // The bank needs chapter gold of its own here; with nothing it could drop, a total of 0 would
    // prove little.
    _mainLine->ChapterGoldList = {500.0};
    _bank->InitializeChapter(_mainLine->Gold());
    // Both must be zero, since chapter 3 earns the first amount plus three increments.
    _config.FirstChapterGold = 0.0f;
    _config.ChapterGoldIncrement = 0.0f;
    Reward(*_mainLine, 8, false);
    EXPECT_EQ(TotalGold(), 0);
}

}  // namespace
}  // namespace battle::testing
