/*
 * Drives the wave clock one second at a time and checks what each tick announces: a new wave, a
 * warning or a boss. Every test must call Reset first with the endless flag and the length of the
 * wave list, except the last, which uses a static function. Sixty ticks make a wave, so loop
 * counts are written as waves times 60.
 */
#include "battle/spawning/WaveClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using battle::WaveClock;

struct Event {
    int wave, second;
    bool invasionWarning, bossWarning, enterBoss;
};

// Runs whole waves and records every second that decided something.
std::vector<Event> RunSeconds(WaveClock& clock, int seconds) {
    std::vector<Event> events;
    for (int i = 0; i < seconds; ++i) {
        // The time is read before the tick, because the tick may already move the clock on. A boss
        // entered by the last tick of wave 4 is thus recorded as wave 4, second 59, and not as
        // wave 5, second 0.
        const int wave = clock.Wave();
        const int second = clock.ElapsedSeconds();
        battle::WaveClockStep step = clock.AdvanceSecond();
        if (step.InvasionWarning || step.BossWarning || step.EnterBoss)
            events.push_back(
                {wave, second, step.InvasionWarning, step.BossWarning, step.EnterBoss});
    }
    return events;
}

TEST(WaveClock, AWaveIsSixtyTicksAndTheMultiplierFollowsIt) {
    WaveClock clock;
    clock.Reset(false, 16);
    for (int i = 0; i < 59; ++i) clock.AdvanceSecond();
    EXPECT_EQ(clock.Wave(), 0);
    EXPECT_EQ(clock.ElapsedSeconds(), 59);
    EXPECT_TRUE(clock.AdvanceSecond().WaveChanged);
    EXPECT_EQ(clock.Wave(), 1);
    EXPECT_EQ(clock.WaveIndex(), 1);
    EXPECT_EQ(clock.ElapsedSeconds(), 0);
    EXPECT_FLOAT_EQ(clock.WaveMultiplier(), 1.1f);
    // Nine more full waves take the clock from wave 1 to wave 10.
    for (int i = 0; i < 9 * 60; ++i) clock.AdvanceSecond();
    EXPECT_EQ(clock.Wave(), 10);
    EXPECT_FLOAT_EQ(clock.WaveMultiplier(), static_cast<float>(std::pow(1.1, 10)));
}

TEST(WaveClock, MainLineWarningsInvasionsAndBosses) {
    WaveClock clock;
    clock.Reset(false, 16);
    const std::vector<Event> events = RunSeconds(clock, 15 * 60);
    // (wave, second) of every warning and boss, in order, for waves 0 ... 14.
    const std::vector<Event> expected = {
        {2, 57, true, false, false},  {4, 57, false, true, false},  {4, 59, false, false, true},
        {7, 57, true, false, false},  {9, 57, false, true, false},  {9, 59, false, false, true},
        {12, 57, true, false, false}, {14, 57, false, true, false}, {14, 59, false, false, true},
    };
    // Must be fatal, since the loop below indexes both lists by the expected size.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].wave, expected[i].wave) << i;
        EXPECT_EQ(events[i].second, expected[i].second) << i;
        EXPECT_EQ(events[i].invasionWarning, expected[i].invasionWarning) << i;
        EXPECT_EQ(events[i].bossWarning, expected[i].bossWarning) << i;
        EXPECT_EQ(events[i].enterBoss, expected[i].enterBoss) << i;
    }
}

TEST(WaveClock, InvasionLastsExactlyTheWaveAfterItsWarning) {
    WaveClock clock;
    clock.Reset(false, 16);
    std::vector<int> invasionWaves;
    for (int i = 0; i < 15 * 60; ++i) {
        // Sampling only at second 0 yields at most one entry per wave. Warnings in waves 2, 7 and
        // 12 lead to invasions in 3, 8 and 13.
        if (clock.ElapsedSeconds() == 0 && clock.IsMonsterInvasion())
            invasionWaves.push_back(clock.Wave());
        clock.AdvanceSecond();
    }
    EXPECT_EQ(invasionWaves, (std::vector<int>{3, 8, 13}));
}

TEST(WaveClock, EndlessWrapsItsWaveListAndMeetsABossEveryTenthWave) {
    WaveClock clock;
    clock.Reset(true, 4);
    std::vector<int> bossWaves;
    std::vector<int> indices;
    for (int i = 0; i < 31 * 60; ++i) {
        battle::WaveClockStep step = clock.AdvanceSecond();
        // Here the wave is read after the tick, so a boss is listed under the wave just entered:
        // 10, not 9.
        if (step.EnterBoss) bossWaves.push_back(clock.Wave());
        // With a list of four waves the index is the remainder of the wave number by 4, so wave 4
        // gives 0 and wave 9 gives 1.
        if (step.WaveChanged && clock.Wave() <= 9) indices.push_back(clock.WaveIndex());
    }
    EXPECT_EQ(bossWaves, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
    EXPECT_FLOAT_EQ(clock.WaveMultiplier(), static_cast<float>(std::pow(1.1, 31)));
}

TEST(WaveClock, ChapterPowerFactor) {
    struct Case {
        bool endless;
        int number;
        float correction;
        float expected;
    };
    // The main-line values follow 1.1 to the power of the chapter number, raised by the correction
    // in percent: chapter 3 with 20 gives 1.331 * 1.2 = 1.5972. Endless play ignores both numbers
    // and gives 1.
    const Case cases[] = {
        {false, 1, 0.0f, 1.1f},
        {false, 3, 20.0f, 1.5972f},
        {false, 3, 0.0f, 1.331f},
        {true, 3, 20.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WaveClock::ChapterPowerFactor(c.endless, c.number, c.correction), c.expected,
                    1e-5f)
            << c.number << " " << c.correction;
}

}  // namespace
