// The weighted roll of a battle chest and the percentage chance.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/ChanceCalculator.h"
#include "engine/random/Random.h"

namespace battle {
namespace {

TEST(ChanceCalculator, EachRollOfFiftyThirtyTwentyZeroFallsInItsBand) {
    // The running sums 50, 80 and 100 end the bands: rolls 0 to 49 give index 0, 50 to 79 give 1,
    // and 80 to 99 give 2. Index 3 has weight 0 and so no roll.
    const std::vector<int> weights{50, 30, 20, 0};
    struct Band {
        long long from, to;
        int index;
    };
    for (const Band& band : {Band{0, 49, 0}, Band{50, 79, 1}, Band{80, 99, 2}}) {
        for (long long r = band.from; r <= band.to; ++r)
            ASSERT_EQ(ChanceCalculator::PickIndex(weights, r), band.index) << "r = " << r;
    }
    EXPECT_EQ(ChanceCalculator::PickIndex(weights, 100), -1) << "past the total";
}

TEST(ChanceCalculator, DrawsFollowTheWeightsAndNeverGiveAZeroWeight) {
    engine::Random::InitState(17);
    ChanceCalculator calculator;
    std::array<int, 4> counts{};
    constexpr int Draws = 10000;
    for (int i = 0; i < Draws; ++i) {
        const int index = calculator.CheckChance(std::vector<int>{50, 30, 20, 0});
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3) << "the bomb never comes";
        ++counts[static_cast<std::size_t>(index)];
    }
    // The margin is 300 draws. For an even chance the standard deviation is 50, so that is six
    // deviations.
    EXPECT_NEAR(counts[0], Draws * 0.5, Draws * 0.03);
    EXPECT_NEAR(counts[1], Draws * 0.3, Draws * 0.03);
    EXPECT_NEAR(counts[2], Draws * 0.2, Draws * 0.03);
}

TEST(ChanceCalculator, NoPositiveWeightGivesMinusOne) {
    ChanceCalculator calculator;
    // An empty list, all zeros and a negative weight are alike here: nothing can be drawn, and -1
    // says so.
    for (const std::vector<int>& weights :
         {std::vector<int>{}, std::vector<int>{0, 0, 0, 0}, std::vector<int>{0, -5}})
        EXPECT_EQ(calculator.CheckChance(weights), -1);
}

TEST(ChanceCalculator, AChanceOfZeroPercentNeverHits) {
    engine::Random::InitState(5);
    ChanceCalculator calculator;
    int hits = 0, halves = 0;
    for (int i = 0; i < 2000; ++i) {
        // A float argument picks the percentage overload, which returns a yes or no instead of an
        // index.
        hits += calculator.CheckChance(0.0f) ? 1 : 0;
        halves += calculator.CheckChance(50.0f) ? 1 : 0;
    }
    EXPECT_EQ(hits, 0);
    EXPECT_NEAR(halves, 1000, 100);
}

}  // namespace
}  // namespace battle
