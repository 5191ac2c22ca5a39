// An endless battle played and recorded as the window plays it, its entry sent by the game's
// own cloud client to a real verifying server on a real Redis: the rating window's line
// follows it to "verified" and the row is on the table at the wave the battle reached.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "container/Container.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/BattleTapes.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "flow/MetaGameState.h"
#include "meta_screens/dungeons/DungeonsUIMediator.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/devtools/SimBot.h"
#include "server/support/RecordedBattle.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services/rating/RatingEntrySender.h"
#include "services_cloud/WithRedis.h"
#include "states/GameStateMachine.h"

namespace {

// Points the XDG base directories at a scratch folder before the test boots the game, so that
// whatever follows those variables stays out of the real user's folders. The last argument, 1,
// makes setenv replace values that are already set.
class WindowEntryTest : public cloudtest::WithRedis<> {
  protected:
    void SetUp() override {
        if (!redis) GTEST_SKIP() << servertest::RedisProcess::Missing;
        _folder = FreshFolder("grove-window-entry");
        setenv("XDG_DATA_HOME", (_folder / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_folder / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (_folder / "state").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::filesystem::path _folder;
};

TEST_F(WindowEntryTest, AnEndlessBattleReachesTheTableVerified) {
    server::ServerConfig config =
        servertest::ServerUnderTest::Config({{"127.0.0.1", redis->Port()}});
    // The table row is wanted only after a verdict, so the mode must be verified and the server
    // given a verifying set-up before it starts.
    config.Modes.front().Verified = true;
    config.Verify = servertest::TestVerifyConfig();
    servertest::ServerUnderTest server(config);
    services::HttpCloudDatabase::Options options;
    options.ServerUrl = server.Url();
    options.AccountFile = _folder / "server-account.json";
    services::HttpCloudDatabase cloud(options);
    std::string player;
    // Registered before the first pump, so the id is caught when the account is made; it later
    // forms the key of the player's row.
    cloud.OnAccount([&player](const std::string& id) { player = id; });

    // Seeded before the game boots, with the same 5 that the tapes receive below.
    engine::Random::InitState(5);
    engine::LogCapture quiet;
    battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    // The game's own client, as start-up binds it when a server is set.
    game.GetContainer().BindInstance<services::IRatingEntries>(&cloud);
    engine::Engine& engine = game.GetEngine();
    battle::BattleTapes tapes(game.GetEntryPoint(), engine,
                              *game.GetEntryPoint().GetReferences().joystick.Get(), std::nullopt,
                              5);
    // The order within a frame matters: the bot acts first, then the tapes' two calls bracket
    // RunFrame, with BeforeFrame given the same 1/60 s step that the engine runs. Pumping the
    // cloud client last lets its requests move along with the game.
    const auto frame = [&](int count) {
        for (int i = 0; i < count; ++i) {
            game.Bot().Frame();
            tapes.BeforeFrame(1.0f / 60.0f);
            engine.RunFrame(1.0f / 60.0f);
            tapes.AfterFrame();
            cloud.Pump();
        }
    };
    frame(10);
    ASSERT_TRUE(game.GetContainer().Resolve<battle::DeveloperPanel>()->StartChapter(
        meta_screens::DungeonsUIMediator::EndlessChapterNumber));
    // 300 frames of 1/60 s are 5 s of battle in game time. Entering MetaGameState then leaves the
    // battle, and one more frame is enough for its tape to count as finished.
    frame(300);
    game.GetEntryPoint().GetGameStateMachine()->Enter<flow::MetaGameState>();
    frame(1);
    ASSERT_EQ(tapes.FinishedCount(), 1);

    auto& sender = *game.GetContainer().Resolve<services::RatingEntrySender>();
    // Frames go on running because they pump the client. The 10 ms pause gives the server real
    // time to verify: 3000 turns last at least 30 s, and either verdict ends the loop early.
    for (int i = 0; i < 3000 && sender.Current() != services::RatingEntrySender::State::Accepted &&
                    sender.Current() != services::RatingEntrySender::State::Refused;
         ++i) {
        frame(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(sender.Current(), services::RatingEntrySender::State::Accepted)
        << sender.StatusLine();
    EXPECT_NE(sender.StatusLine().find("verified"), std::string::npos) << sender.StatusLine();

    std::optional<engine::CloudResult> row;
    // With no id the key would end at the slash and ask for no one's row.
    ASSERT_FALSE(player.empty());
    cloud.Get("EndlessAncientForest/" + player,
              [&row](engine::CloudResult result) { row = std::move(result); });
    ASSERT_TRUE(cloud.Drain(std::chrono::seconds(10)));
    // Checked from left to right: an answer came, it succeeded, and it holds a value. Only then
    // may the value be read below.
    ASSERT_TRUE(row && row->Ok && row->Value) << (row ? row->Error : "no answer");
    ASSERT_TRUE(tapes.LastFinished().has_value());
    // The expected wave comes from the tape's own summary instead of a fixed number, so the check
    // still holds if the bot plays differently.
    const nlohmann::json summary = nlohmann::json::parse(tapes.LastFinished()->summary);
    EXPECT_EQ((*row->Value)["Wave"], summary["wave"]);
}

}  // namespace
