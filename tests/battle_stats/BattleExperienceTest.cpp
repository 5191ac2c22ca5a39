/*
 * Feeds exp to a BattleExperience and checks when it raises levels. A level-up leaves a skill
 * choice pending, and while that lasts AddExp only adds to the total; SkillChosed ends the wait
 * and raises the next level if the total already reaches it. The fixture's callbacks record the
 * levels and bars as they are raised, so the tests can compare whole sequences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/stats/BattleExperience.h"

namespace battle {
namespace {

struct Bar {
    float Min, Max, Current;
    bool operator==(const Bar&) const = default;
};

class BattleExperienceTest : public ::testing::Test {
  protected:
    BattleExperienceTest() {
        _experience.OnBattleLevelUp.AddCallback([this](int level) { _levelUps.push_back(level); });
        _experience.OnExpChanged.AddCallback([this](float min, float max, float current) {
            _bars.push_back({min, max, current});
        });
    }

    BattleExperience _experience;
    std::vector<int> _levelUps;
    std::vector<Bar> _bars;
};

TEST_F(BattleExperienceTest, FirstGainOfTheBattleRaisesLevelOneAtOnce) {
    _experience.AddExp(1.0f);
    EXPECT_EQ(_levelUps, std::vector<int>{1});
    // The bar runs from 6 to level 2's 24, so the current value of 1 lies below its minimum: the
    // first level does not wait for 6.
    EXPECT_EQ(_bars, (std::vector<Bar>{{6.0f, 24.0f, 1.0f}}));
    EXPECT_TRUE(_experience.IsChosingSkill());
}

TEST_F(BattleExperienceTest, ThresholdsAreSixTimesTheSquare) {
    // Cumulative exp at which each level from 2 is reached.
    const std::vector<std::pair<int, float>> thresholds = {
        {2, 24}, {3, 54}, {4, 96}, {5, 150}, {6, 216}, {7, 294}, {8, 384}, {9, 486}, {10, 600}};
    _experience.AddExp(1.0f);
    _experience.SkillChosed();
    float total = 1.0f;
    for (const auto& [level, threshold] : thresholds) {
        // Stops half a point short first: with 1 in total, 24 - 0.5 - 1 = 22.5 brings it to 23.5,
        // and the 0.5 added next lands on 24 exactly.
        _experience.AddExp(threshold - 0.5f - total);
        total = threshold - 0.5f;
        EXPECT_EQ(_experience.BattleLevel, level - 1) << "just below " << threshold;
        _experience.AddExp(0.5f);
        total = threshold;
        EXPECT_EQ(_experience.BattleLevel, level) << "at " << threshold;
        EXPECT_EQ(_experience.CurrentMaxValueExpForLevel(), threshold);
        // Without this the choice would stay pending and the next threshold would raise no level.
        _experience.SkillChosed();
    }
}

TEST_F(BattleExperienceTest, OneLevelUpPerChoiceWhenAGainCrossesSeveralThresholds) {
    _experience.AddExp(20.0f);  // level 1, bar 6..24
    _experience.SkillChosed();
    _levelUps.clear();
    _bars.clear();

    _experience.AddExp(80.0f);  // 100: past 24, 54 and 96
    EXPECT_EQ(_levelUps, std::vector<int>{2});
    _experience.AddExp(10.0f);  // pending: accumulates, no level-up
    EXPECT_EQ(_levelUps, std::vector<int>{2});
    EXPECT_EQ(_experience.Exp(), 110.0f);

    // Each call hands out one level: 110 is past 54 for level 3, then past 96 for level 4.
    _experience.SkillChosed();
    _experience.SkillChosed();
    EXPECT_EQ(_levelUps, (std::vector<int>{2, 3, 4}));
    _experience.SkillChosed();  // 110 < 150: no further level
    EXPECT_EQ(_levelUps, (std::vector<int>{2, 3, 4}));
    EXPECT_FALSE(_experience.IsChosingSkill());
    EXPECT_EQ(_bars.back(), (Bar{96.0f, 150.0f, 110.0f}));
}

TEST_F(BattleExperienceTest, SkillChosedWithoutAPendingChoiceDoesNothing) {
    _experience.SkillChosed();
    EXPECT_TRUE(_bars.empty());
    EXPECT_EQ(_experience.BattleLevel, 0);
}

TEST_F(BattleExperienceTest, GainsAreScaledByTheMultiplier) {
    _experience.ExpMultiplier = 1.5f;
    _experience.AddExp(2.0f);
    _experience.SkillChosed();
    // 2 * 1.5 = 3 and 14 * 1.5 = 21 make 24, exactly the threshold of level 2.
    _experience.AddExp(14.0f);
    EXPECT_EQ(_experience.Exp(), 24.0f);
    EXPECT_EQ(_experience.BattleLevel, 2);
}

}  // namespace
}  // namespace battle
