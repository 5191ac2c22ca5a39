/*
 * Pins down the random generator's exact output, its saved state and the bounds of its draws. The
 * golden tests compare fixed sequences, so a change to the algorithm or to how a word is mapped to
 * a range fails there even if the results still look random. Boundary tests build a state whose
 * next word is known, because ordinary seeds would hardly ever hit the lowest or highest word. The
 * statistical tests use fixed seeds and therefore give the same result on each run. The last test
 * ties the static Random interface to a RandomSource with the same seed.
 */
#include "engine/random/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

using engine::RandomSource;
using engine::RandomState;

// A state whose next NextUInt() is `output`, found by inverting xoshiro128**'s scrambler
// (rotl(s1 * 5, 7) * 9); lets a test reach the exact ends of every range.
RandomState StateWhoseNextOutputIs(std::uint32_t output) {
    // The two constants are inverses modulo 2^32: 9 * 0x38E38E39 is 2 * 2^32 + 1 and 5 *
    // 0xCCCCCCCD is 4 * 2^32 + 1, so both leave 1 in 32-bit arithmetic and multiplying by them
    // undoes the scrambler's factors.
    constexpr std::uint32_t inverseOf9 = 0x38E38E39u;
    constexpr std::uint32_t inverseOf5 = 0xCCCCCCCDu;
    const std::uint32_t rotated = output * inverseOf9;
    // Rotating right by 7 undoes the left rotation; the steps run in the reverse order of the
    // scrambler.
    const std::uint32_t s1 = ((rotated >> 7) | (rotated << 25)) * inverseOf5;
    // The output depends on s1 alone. The leading 1 keeps the state valid when output is 0, since
    // s1 is then 0 too and SetState refuses four zeros.
    return RandomState{{1u, s1, 0u, 0u}};
}

// Only the first draw is forced; later ones follow from the stepped state. Each check therefore
// takes a new source.
RandomSource Forced(std::uint32_t output) {
    RandomSource source;
    source.SetState(StateWhoseNextOutputIs(output));
    return source;
}

TEST(RandomSourceGolden, Seed42GivesTheRecordedSequence) {
    RandomSource words(42);
    const std::vector<std::uint32_t> expectedWords = {1776835114u, 4165204688u, 17111135u,
                                                      2317295270u, 2792088233u, 2554630222u};
    for (std::uint32_t expected : expectedWords) EXPECT_EQ(words.NextUInt(), expected);

    RandomSource ints(42);
    // The first six equal word * 1000 / 2^32 rounded down for the words above: 1776835114 gives
    // 413.7, hence 413.
    const std::vector<int> expectedInts = {413, 969, 3, 539, 650, 594, 684, 522};
    for (int expected : expectedInts) EXPECT_EQ(ints.Range(0, 1000), expected);

    RandomSource floats(42);
    // Hexadecimal literals state the floats exactly, so the comparison needs no tolerance.
    const std::vector<float> expectedFloats = {0x1.a7a16ap-2f, 0x1.f087f6p-1f, 0x1.051802p-8f,
                                               0x1.143e3ep-1f};
    for (float expected : expectedFloats) EXPECT_EQ(floats.Value(), expected);
}

TEST(RandomSourceGolden, MatchesTheGeneratorsReferenceOutputs) {
    RandomSource source;
    ASSERT_TRUE(source.SetState(RandomState{{1u, 2u, 3u, 4u}}));
    // From s1 = 2 the first output is rotl(10, 7) * 9 = 1280 * 9 = 11520. The step then turns s1
    // into 2 ^ (3 ^ 1) = 0, which gives the second output, 0.
    const std::vector<std::uint32_t> expected = {11520u, 0u, 5927040u, 70819200u};
    for (std::uint32_t e : expected) EXPECT_EQ(source.NextUInt(), e);
}

TEST(RandomSourceState, SeedsRepeatAndSavedStatesReplay) {
    RandomSource a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t va = a.NextUInt();
        EXPECT_EQ(va, b.NextUInt());
        // One difference in sixteen draws is enough, since two seeds may agree on a single word.
        differs = differs || va != c.NextUInt();
    }
    EXPECT_TRUE(differs);

    // Elements of a braced list are evaluated from left to right, so both calls consume the
    // generator in the same order. Mixing the kinds of draw shows that GetState covers all they
    // depend on.
    const auto draws = [](RandomSource& s) {
        return std::vector<float>{static_cast<float>(s.Range(-50, 50)),
                                  s.Range(1.0f, 2.0f),
                                  s.Value(),
                                  s.InsideUnitSphere().x,
                                  s.OnUnitSphere().z,
                                  s.InsideUnitCircle().y};
    };
    const RandomState saved = a.GetState();
    const std::vector<float> first = draws(a);
    a.SetState(saved);
    EXPECT_EQ(draws(a), first);

    a.InitState(7);
    RandomSource fresh(7);
    EXPECT_EQ(a.GetState(), fresh.GetState());
}

TEST(RandomSourceState, AnAllZeroStateIsRefusedAndTheCurrentOneKept) {
    engine::LogCapture log;
    RandomSource source(3);
    const RandomState before = source.GetState();
    // A generator of this family that starts at all zeros stays there and yields nothing but
    // zeros.
    EXPECT_FALSE(source.SetState(RandomState{}));
    EXPECT_EQ(source.GetState(), before);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "all-zero state"));

    RandomSource zeroSeed(0);
    EXPECT_NE(zeroSeed.GetState(), RandomState{});
}

TEST(RandomSourceRange, IntegersStayInRangeAndCoverIt) {
    struct Case {
        int min, maxExclusive;
    };
    const std::vector<Case> cases = {
        {0, 1}, {0, 6}, {-3, 3}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}, {INT_MIN, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
        RandomSource source(11);
        // Computed in 64 bits because INT_MAX - INT_MIN does not fit in an int.
        const auto width = static_cast<std::int64_t>(c.maxExclusive) - c.min;
        // Narrow ranges get one counter per value, wide ones just two, split by sign. With at most
        // six values, 3000 draws average 500 or more for each.
        std::vector<int> hits(width <= 6 ? static_cast<std::size_t>(width) : 2, 0);
        for (int i = 0; i < 3000; ++i) {
            const int v = source.Range(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
            if (width <= 6)
                ++hits[static_cast<std::size_t>(static_cast<std::int64_t>(v) - c.min)];
            else
                ++hits[v < 0 ? 0 : 1];  // the full range reaches both signs
        }
        for (int h : hits) EXPECT_GT(h, 0);
    }
}

TEST(RandomSourceRange, IntegersAreRoughlyUniform) {
    RandomSource source(5);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) ++counts[static_cast<std::size_t>(source.Range(0, 6))];
    for (int count : counts) {
        // 10000 hits are expected for each value with a standard deviation of about 91, so the
        // margin of 500 is more than five deviations.
        EXPECT_GT(count, 9500);
        EXPECT_LT(count, 10500);
    }
}

TEST(RandomSourceRange, AnEmptyOrReversedIntegerRangeGivesMinWithoutDrawing) {
    for (auto [min, max] : {std::pair{4, 4}, std::pair{9, 2}, std::pair{INT_MAX, INT_MIN}}) {
        RandomSource source(1);
        const RandomState before = source.GetState();
        EXPECT_EQ(source.Range(min, max), min);
        // An unchanged state proves that no word was consumed, so a degenerate range does not
        // shift the draws that follow it.
        EXPECT_EQ(source.GetState(), before);
    }
}

TEST(RandomSourceRange, TheHighestDrawReachesTheTopOfEveryRange) {
    constexpr std::uint32_t top = 0xFFFFFFFFu;
    constexpr float maxFloat = std::numeric_limits<float>::max();
    EXPECT_EQ(Forced(top).Value(), 1.0f);
    EXPECT_EQ(Forced(0).Value(), 0.0f);
    EXPECT_EQ(Forced(top).Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(Forced(0).Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(Forced(top).Range(3.5f, 3.5f), 3.5f);
    const float reversed = Forced(top).Range(5.0f, 2.0f);
    EXPECT_TRUE(reversed >= 2.0f && reversed <= 5.0f);
    // The width of this range overflows to infinity as a float, so a plain min + (max - min) * t
    // could not give these results.
    EXPECT_EQ(Forced(top).Range(-maxFloat, maxFloat), maxFloat);
    EXPECT_EQ(Forced(0).Range(-maxFloat, maxFloat), -maxFloat);

    // Integer ranges leave out the upper bound, unlike the float ranges above, so the highest word
    // gives 9 and not 10.
    EXPECT_EQ(Forced(top).Range(0, 10), 9);
    EXPECT_EQ(Forced(top).Range(-3, 3), 2);
    // The width is 2^32 - 1, so the largest offset is 2^32 - 2, and INT_MIN plus that is INT_MAX -
    // 1.
    EXPECT_EQ(Forced(top).Range(INT_MIN, INT_MAX), INT_MAX - 1);
}

TEST(RandomSourceGeometry, PointsStayInsideAndSpreadOut) {
    RandomSource source(21);
    float farthestBall = 0, farthestDisc = 0;
    engine::Vector3 sum;
    for (int i = 0; i < 5000; ++i) {
        const engine::Vector3 p = source.InsideUnitSphere();
        ASSERT_LE(p.Magnitude(), 1.0f);
        farthestBall = std::max(farthestBall, p.Magnitude());
        sum += p;
        const engine::Vector2 q = source.InsideUnitCircle();
        ASSERT_LE(q.Magnitude(), 1.0f);
        farthestDisc = std::max(farthestDisc, q.Magnitude());
    }
    // With points spread evenly over the volume, about 3% lie beyond 0.99 (1 - 0.99^3), and about
    // 2% for the disc, so 5000 points leave ample room. Points bunched near the centre would fail.
    EXPECT_GT(farthestBall, 0.99f);
    EXPECT_GT(farthestDisc, 0.99f);
    EXPECT_LT((sum / 5000.0f).Magnitude(), 0.05f);
}

TEST(RandomSourceGeometry, SurfacePointsHaveUnitLengthInEveryOctant) {
    RandomSource source(22);
    std::array<int, 8> octants{};
    for (int i = 0; i < 4000; ++i) {
        const engine::Vector3 p = source.OnUnitSphere();
        ASSERT_NEAR(p.Magnitude(), 1.0f, 1e-5f);
        // Each sign supplies one bit of the index: x and z positive with y negative gives 1 + 4 =
        // 5. An even spread puts 500 of the 4000 points in each octant.
        ++octants[(p.x > 0 ? 1u : 0u) | (p.y > 0 ? 2u : 0u) | (p.z > 0 ? 4u : 0u)];
    }
    for (int count : octants) EXPECT_GT(count, 350);
}

TEST(RandomFacade, DrawsFromOneSeedableEngineWideSource) {
    engine::Random::InitState(42);
    RandomSource reference(42);
    EXPECT_EQ(engine::Random::Range(0, 1000), reference.Range(0, 1000));
    EXPECT_EQ(engine::Random::Value(), reference.Value());
    const RandomState saved = engine::Random::GetState();
    const float a = engine::Random::Range(-1.0f, 1.0f);
    const engine::Vector3 b = engine::Random::InsideUnitSphere();
    // The replay repeats the calls in the same order, because each one moves the shared state on
    // for the next.
    engine::Random::SetState(saved);
    EXPECT_EQ(engine::Random::Range(-1.0f, 1.0f), a);
    EXPECT_EQ(engine::Random::InsideUnitSphere(), b);
}

}  // namespace
