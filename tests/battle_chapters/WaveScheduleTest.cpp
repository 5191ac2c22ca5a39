#include "battle/spawning/WaveSchedule.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using battle::SpecialSpawn;
using battle::SpecialSpawnList;
using battle::WaveSchedule;

SpecialSpawnList List(std::initializer_list<SpecialSpawn> items) {
    SpecialSpawnList list;
    for (SpecialSpawn s : items) list.Add(s);
    return list;
}

constexpr auto Mini = SpecialSpawn::MiniBoss;
constexpr auto Flock = SpecialSpawn::Flock;
constexpr auto Nest = SpecialSpawn::Nest;
constexpr auto Circle = SpecialSpawn::Circle;

TEST(WaveSchedule, SpecialsOverWaveAndSecond) {
    struct Case {
        int wave, second;
        bool invasion;
        int roll;
        SpecialSpawnList expected;
    };
    const Case cases[] = {
        // Early waves bring nothing.
        {0, 15, false, 1, List({})},
        {2, 30, false, 1, List({})},
        // Wave 3 is an invasion: mini-boss and flock at 15, nest at 30, circle at 45.
        {3, 15, true, 1, List({Mini, Flock})},
        {3, 30, true, 1, List({Nest})},
        {3, 45, true, 1, List({Circle})},
        {3, 16, true, 1, List({})},
        // Wave 3 without the invasion (a skipped warning) still gets its nest.
        {3, 30, false, 1, List({Nest})},
        {3, 15, false, 1, List({Mini})},
        // Wave 6: a mini-boss plus one random special at each of 15, 30, 45.
        {6, 15, false, 1, List({Mini, Flock})},
        {6, 30, false, 5, List({Mini, Nest, Circle})},
        {6, 45, false, 3, List({Mini, Circle})},
        {6, 46, false, 3, List({})},
        // The six rolls of an ordinary wave from 4 on.
        {4, 15, false, 1, List({Flock})},
        {4, 15, false, 2, List({Nest})},
        {4, 15, false, 3, List({Circle})},
        {4, 15, false, 4, List({Nest, Flock})},
        {4, 15, false, 5, List({Nest, Circle})},
        {4, 15, false, 6, List({Flock, Circle})},
        {4, 16, false, 6, List({})},
        // Wave 12 carries the second scheduled lone mini-boss.
        {12, 15, false, 2, List({Mini, Nest})},
        // Later invasions: dense flocks, nests and circles; flock before nest at 20.
        {8, 15, true, 1, List({Flock})},
        {8, 16, true, 1, List({Nest})},
        {8, 19, true, 1, List({Flock})},
        {8, 20, true, 1, List({Flock, Nest})},
        {8, 30, true, 1, List({})},
        {13, 35, true, 1, List({Circle})},
        {13, 38, true, 1, List({Circle})},
        {13, 55, true, 1, List({Circle})},
        {13, 45, true, 1, List({})},
    };
    for (const Case& c : cases) {
        SpecialSpawnList got = WaveSchedule::SpecialsAt(c.wave, c.second, c.invasion, c.roll);
        EXPECT_TRUE(got == c.expected) << "wave " << c.wave << " s " << c.second << " roll "
                                       << c.roll << ": " << got.Count << " items";
    }
}

TEST(WaveSchedule, RandomSpecialIsDrawnOnlyOnOrdinaryLateWaves) {
    EXPECT_TRUE(WaveSchedule::NeedsRandomSpecial(4, 15, false));
    EXPECT_TRUE(WaveSchedule::NeedsRandomSpecial(20, 45, false));
    EXPECT_FALSE(WaveSchedule::NeedsRandomSpecial(3, 15, false));
    EXPECT_FALSE(WaveSchedule::NeedsRandomSpecial(8, 15, true));
    EXPECT_FALSE(WaveSchedule::NeedsRandomSpecial(5, 16, false));
}

TEST(WaveSchedule, BossWaves) {
    for (int wave = 0; wave <= 40; ++wave) {
        const bool mainLine = wave == 5 || wave == 10 || wave == 15;
        EXPECT_EQ(WaveSchedule::IsBossWave(wave, false), mainLine) << wave;
        EXPECT_EQ(WaveSchedule::IsBossWave(wave, true), wave > 0 && wave % 10 == 0) << wave;
    }
}

}  // namespace
