// The bot's view of a boss fight's danger zones, and the bot keeping out of the lava.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "battle/bosses/BossController.h"
#include "battle/bosses/IBoss.h"
#include "battle/monster_skills/BucketMonsterSkill.h"
#include "container/Container.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "play/devtools/SimBotHazards.h"

namespace {

using Zone = battle::SimBotHazards::Zone;
// Taken from the class, so the expected depths follow the margin if it changes.
constexpr float Margin = battle::SimBotHazards::Margin;

TEST(SimBotHazards, DepthCountsTheMarginAndAddsOverlappingZones) {
    const std::vector<Zone> one = {{0.0f, 0.0f, 2.0f}};
    // At x = 1 the first zone counts 2 + Margin less the distance of 1, and the second, centred
    // there, its full 1 + Margin.
    const std::vector<Zone> two = {{0.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 1.0f}};
    struct Case {
        const char* what;
        // Holding a reference is sound even for the row with an empty list: a temporary bound in
        // this aggregate initialisation lives as long as the array.
        const std::vector<Zone>& zones;
        float x, z, expected;
    };
    const Case cases[] = {
        {"the centre is radius and margin deep", one, 0.0f, 0.0f, 2.0f + Margin},
        {"just past the edge is still inside the margin", one, 2.0f + Margin / 2.0f, 0.0f,
         Margin / 2.0f},
        {"beyond the margin is safe", one, 0.0f, -(2.0f + Margin + 0.1f), 0.0f},
        {"overlapping zones add", two, 1.0f, 0.0f, (1.0f + Margin) + (1.0f + Margin)},
        {"no zones, no depth", {}, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(battle::SimBotHazards::Depth(c.zones, c.x, c.z), c.expected, 1e-4f) << c.what;
}

// The chapter's first boss throws lava at the hero; the bot walks out of every pool at once
// rather than standing in it while it burns.
TEST(SimBotHazards, TheBotLeavesTheBossLavaWithinASecond) {
    const auto home = std::filesystem::temp_directory_path() / "grove-h27-sim-lava";
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    engine::Random::InitState(1);
    // Kept outside the block, so the results can be checked after the game is destroyed and its
    // folder removed.
    double longestStay = 0.0;
    int poolsEntered = 0;
    {
        battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
        std::string error;
        ASSERT_TRUE(game.Boot(error)) << error;
        // The callback below uses this pointer throughout the battle, so it is resolved after Boot
        // and checked before play begins.
        auto* bosses = game.GetContainer().Resolve<battle::BossController>();
        ASSERT_NE(bosses, nullptr);
        double stay = 0.0;
        bool wasInside = false;
        battle::SimulationOptions options;
        options.chapter = 1;
        options.bossAtStart = true;
        options.maxGameSeconds = 240.0;
        bool fought = false;
        options.stopWhen = [&](battle::GameSimulation& sim) {
            battle::IBoss* boss = bosses->GetBoss();
            // Before the boss appears `fought` is still false and the battle goes on. Once a boss
            // has been seen and is gone, this returns true and ends the run.
            if (!boss) return fought;  // the first fight is over
            fought = true;
            bool inside = false;
            for (skills::IMonsterSkill* skill : boss->GetSkillList())
                if (auto* bucket = dynamic_cast<skills::BucketMonsterSkill*>(skill))
                    inside = inside || bucket->IsPlayerInLava();
            // Counts only the step from outside to inside. Frames that read out, in, in, out, in
            // give two entries.
            if (inside && !wasInside) ++poolsEntered;
            // Adds up unbroken time in lava and starts over at the first frame outside. At 60
            // frames a second, 30 frames inside make half a second. Walking straight from one pool
            // into another counts as one stay.
            stay = inside ? stay + sim.FrameSeconds() : 0.0;
            longestStay = std::max(longestStay, stay);
            wasInside = inside;
            return false;
        };
        const battle::BattleSummary run = game.PlayBattle(options);
        EXPECT_TRUE(fought) << "the boss fight took place";
        // Running into the time limit is accepted here; only an error fails the run.
        EXPECT_NE(run.outcome, "error") << run.error;
    }
    std::filesystem::remove_all(home);
    EXPECT_LT(longestStay, 1.0) << "seconds in one pool, over " << poolsEntered << " pools";
}

}  // namespace
