/*
 * Plays one seeded battle with recording on and hands the same result to every caller. Record
 * points the XDG folders at a temporary directory named after the process, boots a game there, and
 * packs the replay, its encoded bytes and the summary's wave and seconds into one struct.
 * ShortEndlessBattle holds that struct in a function-local static, so later calls return it
 * without playing again.
 */
#include "server/rating/EntryFixture.h"

#include <gtest/gtest.h>

#include <optional>

#include "battle/replay/ReplayCodec.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "meta_screens/dungeons/DungeonsUIMediator.h"

namespace servertest {

namespace {
RecordedBattle Record() {
    const auto home = std::filesystem::temp_directory_path() /
                      ("grove-rating-record-" + std::to_string(::getpid()));
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    constexpr unsigned Seed = 7;
    engine::Random::InitState(Seed);
    engine::LogCapture quiet;
    RecordedBattle recorded;
    {
        // The inner scope destroys the game before its folders are removed below.
        battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
        std::string error;
        EXPECT_TRUE(game.Boot(error)) << error;
        game.SetRecording(true, Seed);
        battle::SimulationOptions options;
        options.chapter = meta_screens::DungeonsUIMediator::EndlessChapterNumber;
        options.maxGameSeconds = 5.0;
        const battle::BattleSummary summary = game.PlayBattle(options);
        std::optional<battle::Replay> replay = game.TakeReplay();
        EXPECT_TRUE(replay.has_value());
        // Without a replay, Bytes stays empty, which a suite can assert on before it uses the
        // battle.
        if (replay) {
            recorded.Replay = *replay;
            recorded.Bytes = battle::ReplayCodec::Encode(*replay);
        }
        recorded.Wave = summary.wave;
        recorded.Seconds = summary.simulatedSeconds;
    }
    std::filesystem::remove_all(home);
    return recorded;
}
}  // namespace

const RecordedBattle& ShortEndlessBattle() {
    static const RecordedBattle battle = Record();
    return battle;
}

}  // namespace servertest
