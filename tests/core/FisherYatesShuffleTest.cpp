/*
 * Checks a bag that gives out each element once per cycle in random order, until it is reset or
 * something is added. The bag picks positions through a range source called with a lower bound and
 * an exclusive upper bound. Tests pass their own source to control or record the draws, or leave
 * it out and seed the engine's generator.
 */
#include "core/FisherYatesShuffle.h"

#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using olm::fisher_yates_shuffle::FisherYatesShuffle;

// A small seeded generator: the cycle tests hold for any draw sequence, so any spread will do.
FisherYatesShuffle<int>::RangeSource SeededRange(std::uint32_t seed) {
    // The state is captured by value, so each source runs its own sequence, starting from its
    // seed.
    return [state = seed](int min, int maxExclusive) mutable {
        state = state * 1664525u + 1013904223u;
        // Skips the low eight bits, which vary least in a generator of this kind, and wraps the
        // rest into the range. With bounds 0 and 3, a shifted state of 10 gives 1. The upper bound
        // must exceed the lower, or the remainder would divide by zero.
        return min +
               static_cast<int>((state >> 8) % static_cast<std::uint32_t>(maxExclusive - min));
    };
}

// Takes the bag by reference and leaves it exhausted.
std::vector<int> DrawAll(FisherYatesShuffle<int>& bag) {
    std::vector<int> drawn;
    while (bag.HasRandomValue()) drawn.push_back(bag.GetRandomValue());
    return drawn;
}

std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

TEST(FisherYatesShuffleTest, EveryElementOncePerCycle) {
    for (std::uint32_t seed : {1u, 7u, 42u, 1234567u}) {
        const std::vector<int> source = {10, 20, 30};
        FisherYatesShuffle<int> bag(source, SeededRange(seed));
        EXPECT_EQ(Sorted(DrawAll(bag)), source) << "seed " << seed;
        EXPECT_FALSE(bag.HasRandomValue());
        EXPECT_EQ(bag.GetRandomValue(), 0);  // exhausted: the default value
        // Count reports what the bag contains, not what is left to draw.
        EXPECT_EQ(bag.Count(), 3);

        bag.Reset();
        EXPECT_EQ(Sorted(DrawAll(bag)), source) << "seed " << seed;

        // One element is already out when 40 is added; all four come out afterwards, so the drawn
        // one went back in.
        bag.GetRandomValue();
        bag.Add(40);  // adding resets the whole bag
        EXPECT_EQ(bag.Count(), 4);
        EXPECT_EQ(Sorted(DrawAll(bag)), (std::vector<int>{10, 20, 30, 40})) << "seed " << seed;
    }
}

TEST(FisherYatesShuffleTest, EngineSeedRepeatsTheOrder) {
    // Eight elements have 40320 possible orders, so two equal ones are very unlikely to be chance.
    const std::vector<int> source = {1, 2, 3, 4, 5, 6, 7, 8};
    engine::Random::InitState(42);
    FisherYatesShuffle<int> first(source);
    const std::vector<int> firstOrder = DrawAll(first);
    engine::Random::InitState(42);
    FisherYatesShuffle<int> second(source);
    EXPECT_EQ(DrawAll(second), firstOrder);
    EXPECT_EQ(Sorted(firstOrder), source);
}

TEST(FisherYatesShuffleTest, DrawnElementSwapsBehindTheBorder) {
    std::vector<std::pair<int, int>> ranges;
    FisherYatesShuffle<char> bag(std::vector<char>{'a', 'b', 'c'}, [&](int min, int maxExclusive) {
        // Records each requested range and always picks position 0, which makes the order
        // predictable.
        ranges.emplace_back(min, maxExclusive);
        return 0;
    });
    // Draw 0 of [a b c] -> a, leaving [c b | a]; draw 0 -> c, leaving [b | c a]; then b.
    EXPECT_EQ(bag.GetRandomValue(), 'a');
    EXPECT_EQ(bag.GetRandomValue(), 'c');
    EXPECT_EQ(bag.GetRandomValue(), 'b');
    // The upper bound shrinks by one with each draw, and the last element is still drawn through
    // the source.
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}, {0, 1}}));
}

TEST(FisherYatesShuffleTest, EmptyBagGivesTheDefaultWithoutDrawing) {
    int draws = 0;
    struct Target {};
    // The comma expression counts the call and then returns 0.
    FisherYatesShuffle<Target*> bag([&](int, int) { return ++draws, 0; });
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_FALSE(bag.HasRandomValue());
    EXPECT_EQ(bag.GetRandomValue(), nullptr);
    EXPECT_EQ(draws, 0);
}

}  // namespace
