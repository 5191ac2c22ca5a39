// The window's recording, driven headless as the window drives it: a battle entered between
// frames is recorded from the frame before, kept on disk while it runs, written out when it is
// left, and plays again to the same summary and hash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/replay/ReplayCodec.h"
#include "container/Container.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/BattleTapes.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "flow/MetaGameState.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/devtools/SimBot.h"
#include "save/SaveSystem.h"
#include "states/GameStateMachine.h"

namespace battle {
namespace {

// Runs a headless GameSimulation frame by frame with a BattleTapes beside it, checks the file kept
// during the battle and the one left afterwards, then plays the finished file in a second
// simulation. The folder helper gives each run an empty save by pointing the XDG variables into a
// temporary directory, so it is called before a simulation is made. The recording reaches the
// second simulation only through `recorded`, which was read back from disk. The second test asks
// for a save when no frame has been run.
std::filesystem::path TapesHome(const std::string& name) {
    const auto home = std::filesystem::temp_directory_path() / ("grove-tapes-" + name);
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    return home;
}

TEST(BattleTapes, ABattleLeftMidwayIsKeptWhileItRunsAndPlaysAgainTheSame) {
    const auto home = TapesHome("record");
    const auto folder = home / "replays";
    engine::Random::InitState(9);
    // Declared outside the block so that the recording outlives the first simulation, which is
    // destroyed before the second one is made.
    Replay recorded;
    {
        engine::LogCapture quiet;
        GameSimulation game(content::GameScene::DefaultContentDirectory());
        std::string error;
        ASSERT_TRUE(game.Boot(error)) << error;
        engine::Engine& engine = game.GetEngine();
        BattleTapes tapes(game.GetEntryPoint(), engine,
                          *game.GetEntryPoint().GetReferences().joystick.Get(), folder, 9);
        // The order inside a frame matters: the bot acts first, then the tape's two calls enclose
        // RunFrame with the same time step that the engine is given.
        auto frame = [&](int count) {
            for (int i = 0; i < count; ++i) {
                game.Bot().Frame();
                tapes.BeforeFrame(1.0f / 60.0f);
                engine.RunFrame(1.0f / 60.0f);
                tapes.AfterFrame();
            }
        };
        frame(30);  // the lobby's frames move the clocks the battle starts from
        EXPECT_FALSE(tapes.IsRecording());
        // As the window's developer panel starts one: after the frame, before the next.
        ASSERT_TRUE(game.GetContainer().Resolve<DeveloperPanel>()->StartChapter(1));
        // The kept file must then hold exactly CheckpointFrames frames although the battle has run
        // 60 more, so what is on disk trails the battle.
        frame(BattleTapes::CheckpointFrames + 60);
        EXPECT_TRUE(tapes.IsRecording());
        Replay kept;
        ASSERT_TRUE(
            ReplayCodec::ReadFile((folder / BattleTapes::CurrentFileName).string(), kept, error))
            << error;
        EXPECT_EQ(kept.frames.size(), static_cast<std::size_t>(BattleTapes::CheckpointFrames));
        // Left as the pause window's home button leaves it.
        game.GetEntryPoint().GetGameStateMachine()->Enter<flow::MetaGameState>();
        // The state was changed between frames, so the tape gets to see it in this frame. The
        // frame itself is not part of the battle: the finished recording has CheckpointFrames + 60
        // frames, not one more.
        frame(1);
        EXPECT_FALSE(tapes.IsRecording());
        EXPECT_EQ(tapes.FinishedCount(), 1);
        EXPECT_FALSE(std::filesystem::exists(folder / BattleTapes::CurrentFileName));
        ASSERT_FALSE(tapes.LastWritten().empty());
        ASSERT_TRUE(ReplayCodec::ReadFile(tapes.LastWritten().string(), recorded, error)) << error;
        EXPECT_EQ(recorded.frames.size(),
                  static_cast<std::size_t>(BattleTapes::CheckpointFrames + 60));
        EXPECT_NE(recorded.summary.find("\"outcome\":\"stopped\""), std::string::npos)
            << recorded.summary;
    }

    TapesHome("play");
    // Both the profile fields and the seed have to be in place before Boot. The fields are cleared
    // after the playback so that later games in this process do not start from the recorded
    // player.
    save::SaveSystem::SetNewPlayerFields(recorded.profile);
    engine::Random::InitState(recorded.seed);
    engine::LogCapture quiet;
    GameSimulation game(content::GameScene::DefaultContentDirectory());
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    const ReplayResult result = game.PlayReplay(recorded);
    save::SaveSystem::SetNewPlayerFields({});
    ASSERT_TRUE(result.error.empty()) << result.error;
    EXPECT_EQ(result.partedAtFrame, -1);
    EXPECT_EQ(result.finalHash, recorded.finalHash);
    // The recorded summary carries the seed, so it is added here before the two are compared as
    // text. Insertion order does not matter, because nlohmann::json keeps object keys sorted.
    nlohmann::json line = result.summary.ToReproducibleJson();
    line["seed"] = recorded.seed;
    EXPECT_EQ(line.dump(), recorded.summary);
    std::filesystem::remove_all(home);
}

TEST(BattleTapes, SavingWithNoBattleYetSaysSo) {
    TapesHome("none");
    engine::Random::InitState(1);
    engine::LogCapture quiet;
    GameSimulation game(content::GameScene::DefaultContentDirectory());
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    BattleTapes tapes(game.GetEntryPoint(), game.GetEngine(),
                      *game.GetEntryPoint().GetReferences().joystick.Get(), std::nullopt, 1);
    EXPECT_FALSE(tapes.SaveCurrent(std::filesystem::temp_directory_path() / "none.gwr", error));
    EXPECT_NE(error.find("no battle"), std::string::npos) << error;
}

}  // namespace
}  // namespace battle
