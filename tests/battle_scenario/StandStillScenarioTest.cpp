/*
 * Plays a seeded battle at 60 frames a second with an idle hero and condenses it into an Outcome.
 * Callbacks count events and note the death, while the frame loop samples the monster count and
 * ends on the frame of the death. One test checks that the fight is plausible, the other that
 * equal seeds give equal outcomes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/player/Player.h"
#include "battle_scenario/BattleRig.h"
#include "engine/log/Log.h"

namespace battle {
namespace {

struct Outcome {
    bool died = false;
    int waveAtDeath = 0;  // 1-based, as progress records it
    int deathFrame = 0;
    int peakMonsters = 0;
    // Counts health-change events, whatever their cause or size.
    int hitsTaken = 0;
    int attentions = 0;
};

// A hero with no skills stands still in chapter 1 until it dies (or ten minutes pass).
Outcome StandStill(std::uint64_t seed) {
    engine::LogCapture quiet;
    rig::BattleRig rig(seed);
    Outcome outcome;
    auto onHealth =
        rig.Player().OnPlayerHealthChanged.AddCallback([&outcome](int) { ++outcome.hitsTaken; });
    auto onDeath = rig.Player().OnPlayerDeath.AddCallback([&] {
        // Keeps the wave of the first death if the event is raised again.
        if (outcome.died) return;
        outcome.died = true;
        outcome.waveAtDeath = rig.Spawner().GetCurrentWave();
    });
    auto onAttention =
        rig.Spawner().OnAttention.AddCallback([&outcome](bool) { ++outcome.attentions; });
    rig.StartBattle(1);
    // Ten minutes of 60 seconds at 60 frames: 36000 frames.
    const int maxFrames = 10 * 60 * 60;
    for (int frame = 1; frame <= maxFrames && !outcome.died; ++frame) {
        rig.RunFrame();
        outcome.peakMonsters =
            std::max(outcome.peakMonsters, rig.Monsters().GetSpawnedMonstersBase().Count());
        if (outcome.died) outcome.deathFrame = frame;
    }
    // The callbacks refer to the local outcome, so they are removed before the rig's destructor
    // quits the battle.
    rig.Player().OnPlayerHealthChanged.RemoveCallback(onHealth);
    rig.Player().OnPlayerDeath.RemoveCallback(onDeath);
    rig.Spawner().OnAttention.RemoveCallback(onAttention);
    return outcome;
}

TEST(StandStillScenario, TheHeroIsSurroundedHitAndKilled) {
    const Outcome outcome = StandStill(2024);
    ASSERT_TRUE(outcome.died) << "still alive after ten minutes";
    EXPECT_GT(outcome.hitsTaken, 1) << "one blow should not kill a fresh hero";
    EXPECT_GT(outcome.peakMonsters, 10) << "the hero should have been surrounded";
    EXPECT_GE(outcome.waveAtDeath, 1);
    // Regular batches start at once, and monsters walk in from 15 to 25 units away.
    EXPECT_GT(outcome.deathFrame, 5 * 60);
}

TEST(StandStillScenario, TheSameSeedGivesTheSameBattle) {
    const Outcome first = StandStill(77);
    const Outcome second = StandStill(77);
    ASSERT_TRUE(first.died);
    EXPECT_EQ(first.waveAtDeath, second.waveAtDeath);
    EXPECT_EQ(first.peakMonsters, second.peakMonsters);
    // The first run died, so its frame is above zero; equality therefore proves that the second
    // died too.
    EXPECT_EQ(first.deathFrame, second.deathFrame);
    EXPECT_EQ(first.hitsTaken, second.hitsTaken);
}

}  // namespace
}  // namespace battle
