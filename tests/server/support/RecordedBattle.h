#pragma once
// What the rating suites share: a short endless battle recorded once per process (a few
// hundred frames, the wave it reached), and a verification setup on the verifier program
// built beside the tests, with caps a test battle stays well inside.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "battle/replay/Replay.h"
#include "battle/replay/ReplayCodec.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "meta_screens/dungeons/DungeonsUIMediator.h"
#include "server/rating/VerifyConfig.h"

namespace servertest {

struct RecordedBattle {
    battle::Replay Replay;
    std::string Bytes;  // its file form
    int Wave = 0;       // reached
    double Seconds = 0.0;
};

// Recorded on first use in a save folder of its own: seed 7, the bot on the stick, five
// seconds of the endless chapter.
inline const RecordedBattle& ShortEndlessBattle() {
    static const RecordedBattle recorded = [] {
        const auto home = std::filesystem::temp_directory_path() /
                          ("grove-rating-record-" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
        constexpr unsigned Seed = 7;
        engine::Random::InitState(Seed);
        engine::LogCapture quiet;
        RecordedBattle battle;
        {
            battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
            std::string error;
            EXPECT_TRUE(game.Boot(error)) << error;
            game.SetRecording(true, Seed);
            battle::SimulationOptions options;
            options.chapter = meta_screens::DungeonsUIMediator::EndlessChapterNumber;
            options.maxGameSeconds = 5.0;
            const battle::BattleSummary summary = game.PlayBattle(options);
            if (std::optional<battle::Replay> replay = game.TakeReplay()) {
                battle.Replay = *replay;
                battle.Bytes = battle::ReplayCodec::Encode(*replay);
            }
            battle.Wave = summary.wave;
            battle.Seconds = summary.simulatedSeconds;
        }
        std::filesystem::remove_all(home);
        return battle;
    }();
    return recorded;
}

inline server::VerifyConfig TestVerifyConfig() {
    server::VerifyConfig config;
    config.Program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grovewarden-server")
            .string();
    config.Workers = 2;
    // Generous: the sanitizer builds play the battle many times slower.
    config.Limits.MaxWallSeconds = 120.0;
    return config;
}

}  // namespace servertest
