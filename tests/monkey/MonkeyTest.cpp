// Random play through the whole game, several seeds: no error, no soft lock, no two windows
// that hold the game at once, no negative balance, and a save that loads after the run.
// GROVE_MONKEY_FRAMES and GROVE_MONKEY_SEEDS make a longer run.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "container/Container.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "monkey/MonkeyDriver.h"
#include "play/devtools/DeveloperPanel.h"

namespace monkey {
namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    const int parsed = std::atoi(value);
    return parsed > 0 ? parsed : fallback;
}

class Monkey : public ::testing::Test {
  protected:
    std::filesystem::path home;

    void UseHome(std::uint64_t seed) {
        home = std::filesystem::temp_directory_path() / ("grove-monkey-" + std::to_string(seed));
        std::filesystem::remove_all(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
    static std::unique_ptr<battle::GameSimulation> Boot(std::uint64_t seed) {
        engine::Random::InitState(seed);
        auto game =
            std::make_unique<battle::GameSimulation>(content::GameScene::DefaultContentDirectory());
        std::string error;
        EXPECT_TRUE(game->Boot(error)) << error;
        return game;
    }
};

// The sanitizer build looks for memory faults, which an eighth of the frames reach; the other
// builds play every frame.
#ifdef GROVE_SANITIZED
constexpr int kFrames = 2500;
#else
constexpr int kFrames = 20000;
#endif

TEST_F(Monkey, RandomPlayNeverLocksTheGame) {
    const int frames = FromEnvironment("GROVE_MONKEY_FRAMES", kFrames);
    const int seeds = FromEnvironment("GROVE_MONKEY_SEEDS", 3);
    for (int s = 0; s < seeds; ++s) {
        const std::uint64_t seed = 101 + static_cast<std::uint64_t>(s);
        SCOPED_TRACE("seed " + std::to_string(seed));
        UseHome(seed);
        {
            std::unique_ptr<battle::GameSimulation> game = Boot(seed);
            // Odd seeds start their battles at the boss, as the developer's option does.
            game->GetContainer().Resolve<battle::DeveloperPanel>()->SetBossAtStart(seed % 2 == 1);
            MonkeyDriver driver(*game, seed);
            EXPECT_EQ(driver.Run(frames), "");
            std::string seen;
            for (const std::string& name : driver.WindowsSeen()) seen += " " + name;
            std::cout << "seed " << seed << ": " << driver.Frames() << " frames, "
                      << driver.Battles() << " battles, " << driver.Commands() << " commands, "
                      << driver.Resizes() << " resizes; windows:" << seen << "\n";
        }
        const int errors = engine::Log::ErrorCount();
        std::unique_ptr<battle::GameSimulation> reloaded = Boot(seed);
        EXPECT_EQ(engine::Log::ErrorCount(), errors) << "the save did not load cleanly";
    }
}

}  // namespace
}  // namespace monkey
