// Rating entries through the real server on a real Redis: a genuine replay's row written once
// it is verified; an altered or over-claiming one refused with its reason and no row; one
// battle's replay counting for one player only; bodies that are no entry refused at once; the bound
// on a player's waiting entries; entries left waiting by a stopped server verified by the next one.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "battle/replay/ReplayCodec.h"
#include "server/accounts/Base64Url.h"
#include "server/rating/RatingEntries.h"
#include "server/support/RecordedBattle.h"
#include "server/support/RedisProcess.h"
#include "server/support/ServerUnderTest.h"
#include "server/support/TestPlayer.h"

namespace servertest {
namespace {
using nlohmann::json;

constexpr const char* Mode = "EndlessAncientForest";

json Entry(const std::string& replay, int wave, const std::string& name = "Rowan") {
    return {{"mode", Mode},
            {"row", {{"Name", name}, {"AvatarId", "a1"}, {"Wave", wave}}},
            {"replay", server::Base64Url::Encode(replay)}};
}

// The entry's status once it is settled (or the last one seen, after a minute).
json Settled(TestPlayer& player, const std::string& id) {
    json status;
    for (int i = 0; i < 600; ++i) {
        status = player.Call("GET", "/v1/rating/entries?id=" + id).Body;
        if (!status.is_object() || status.value("status", "") != "pending") break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return status;
}

// The account of another server's player, signed in on `server` (as after a restart).
TestPlayer SignIn(const ServerUnderTest& server, const TestPlayer& account) {
    TestPlayer player(server);
    const Answer token =
        server.Send("POST", "/v1/tokens", "", {{"player", account.Id}, {"secret", account.Secret}});
    EXPECT_EQ(token.Status, 200);
    player.Id = account.Id;
    player.Secret = account.Secret;
    player.Token = token.Body.value("token", "");
    return player;
}

json OwnStanding(TestPlayer& player) {
    return player.Call("GET", std::string("/v1/rating?mode=") + Mode).Body["player"];
}

// Each test on a Redis of its own: the queue is one per store, and a test's leftovers would be
// the next test's work.
class EntryApiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!RedisProcess::Installed()) GTEST_SKIP() << RedisProcess::Missing;
        ASSERT_FALSE(ShortEndlessBattle().Bytes.empty());
        redis = std::make_unique<RedisProcess>();
    }
    // A server on the test's Redis whose endless table takes values from verified entries
    // only; `workers` 0 verifies nothing (the entries wait).
    std::unique_ptr<ServerUnderTest> Start(int workers, int maxPending = 3) const {
        server::ServerConfig config = ServerUnderTest::Config({{"127.0.0.1", redis->Port()}});
        config.Modes.front().Verified = true;
        config.Verify = TestVerifyConfig();
        config.Verify.Workers = workers;
        config.Verify.MaxPendingPerPlayer = maxPending;
        return std::make_unique<ServerUnderTest>(config);
    }

    std::unique_ptr<RedisProcess> redis;
};

TEST_F(EntryApiTest, WritesTheRowOnlyForAReplayThatHolds) {
    const RecordedBattle& battle = ShortEndlessBattle();
    battle::Replay altered = battle.Replay;
    altered.frames[altered.frames.size() / 2].stick = {-1.0f, 0.5f};
    struct Case {
        const char* name;
        std::string replay;
        int claim;
        std::string refusal;  // empty: accepted
    };
    const Case cases[] = {
        {"genuine", battle.Bytes, battle.Wave, ""},
        {"over-claimed", battle.Bytes, battle.Wave + 1,
         "the replay ends at wave " + std::to_string(battle.Wave) + ", not " +
             std::to_string(battle.Wave + 1)},
        {"altered", battle::ReplayCodec::Encode(altered), battle.Wave, "parts from its recording"},
        {"garbage replay", std::string(200, 'x'), battle.Wave, "replay does not parse"},
    };
    auto server = Start(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer player(*server);
        const Answer sent = player.Call("POST", "/v1/rating/entries", Entry(c.replay, c.claim));
        ASSERT_EQ(sent.Status, 202) << sent.Body.dump();
        EXPECT_EQ(sent.Body["status"], "pending");
        const json status = Settled(player, sent.Body["entry"]);
        if (c.refusal.empty()) {
            EXPECT_EQ(status["status"], "accepted") << status.dump();
            EXPECT_EQ(status["reached"], battle.Wave);
            EXPECT_EQ(OwnStanding(player)["value"], c.claim);
            EXPECT_EQ(player.Get(std::string(Mode) + "/" + player.Id).Body["value"]["Name"],
                      "Rowan");
        } else {
            EXPECT_EQ(status["status"], "refused") << status.dump();
            EXPECT_NE(status["reason"].get<std::string>().find(c.refusal), std::string::npos)
                << status.dump();
            EXPECT_TRUE(OwnStanding(player).is_null());
        }
    }
}

TEST_F(EntryApiTest, OneBattleCountsForOnePlayer) {
    const RecordedBattle& battle = ShortEndlessBattle();
    auto server = Start(1);
    TestPlayer first(*server);
    TestPlayer copier(*server);
    // Its own player may send it again; another may not send it at all.
    for (TestPlayer* player : {&first, &first, &copier}) {
        const Answer sent =
            player->Call("POST", "/v1/rating/entries", Entry(battle.Bytes, battle.Wave));
        ASSERT_EQ(sent.Status, 202) << sent.Body.dump();
        const json status = Settled(*player, sent.Body["entry"]);
        if (player == &first) {
            EXPECT_EQ(status["status"], "accepted") << status.dump();
        } else {
            EXPECT_EQ(status["status"], "refused") << status.dump();
            EXPECT_EQ(status["reason"], "the replay is another player's entry already");
        }
    }
    EXPECT_TRUE(OwnStanding(copier).is_null());
    EXPECT_EQ(OwnStanding(first)["value"], battle.Wave);
}

TEST_F(EntryApiTest, RefusesWhatIsNoEntryAtOnce) {
    auto server = Start(0);
    TestPlayer player(*server);
    const std::string& replay = ShortEndlessBattle().Bytes;
    json noReplay = Entry(replay, 1);
    noReplay.erase("replay");
    json notBase64 = Entry(replay, 1);
    notBase64["replay"] = "not base64 at all!";
    json noWave = Entry(replay, 1);
    noWave["row"].erase("Wave");
    json otherTable = Entry(replay, 1);
    otherTable["mode"] = "NoSuchTable";
    const std::pair<json, int> cases[] = {
        {json::array({1, 2}), 400},
        {noReplay, 400},
        {notBase64, 400},
        {noWave, 400},
        {Entry(replay, 60), 400},
        {Entry(replay, 1, ""), 400},
        {otherTable, 404},
        {Entry(std::string(server::VerifyLimits{}.MaxReplayBytes + 1, 'x'), 1), 413},
    };
    for (const auto& [body, status] : cases) {
        SCOPED_TRACE(body.dump().substr(0, 120));
        const Answer answer = player.Call("POST", "/v1/rating/entries", body);
        EXPECT_EQ(answer.Status, status) << answer.Body.dump();
        EXPECT_TRUE(answer.Body.contains("error"));
    }
    // Not JSON at all.
    httplib::Client client("127.0.0.1", server->Port());
    httplib::Headers headers{{"Authorization", "Bearer " + player.Token}};
    const auto raw = client.Post("/v1/rating/entries", headers, "\x01\x02garbage", "text/plain");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->status, 400);
    player.Token = raw->get_header_value("X-Next-Token");
    // None of them is waiting: the player's bound is untouched.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(player.Call("POST", "/v1/rating/entries", Entry(replay, 1)).Status, 202);
}

TEST_F(EntryApiTest, BoundsAPlayersWaitingEntriesAndKeepsThemOverARestart) {
    const RecordedBattle& battle = ShortEndlessBattle();
    std::string first, second;
    auto waiting = Start(0, 2);
    TestPlayer account(*waiting);
    {
        TestPlayer& player = account;
        TestPlayer other(*waiting);
        first = player.Call("POST", "/v1/rating/entries", Entry(battle.Bytes, battle.Wave))
                    .Body["entry"];
        second = player.Call("POST", "/v1/rating/entries", Entry(battle.Bytes, battle.Wave))
                     .Body["entry"];
        const Answer third =
            player.Call("POST", "/v1/rating/entries", Entry(battle.Bytes, battle.Wave));
        EXPECT_EQ(third.Status, 429);
        EXPECT_NE(third.Body["error"].get<std::string>().find("at most 2 rating entries waiting"),
                  std::string::npos);
        EXPECT_EQ(other.Call("POST", "/v1/rating/entries", Entry(battle.Bytes, battle.Wave)).Status,
                  202);
        EXPECT_EQ(player.Call("GET", "/v1/rating/entries?id=" + first).Body["status"], "pending");
        // Another player's entry is not this one's to read.
        EXPECT_EQ(other.Call("GET", "/v1/rating/entries?id=" + first).Status, 404);
    }
    // A verifying server on the same store, as after a restart.
    waiting.reset();
    auto verifying = Start(2, 2);
    TestPlayer player = SignIn(*verifying, account);
    for (const std::string& id : {first, second})
        EXPECT_EQ(Settled(player, id)["status"], "accepted");
    EXPECT_EQ(OwnStanding(player)["value"], battle.Wave);
    // Settled, they no longer count against the bound.
    EXPECT_EQ(player.Call("POST", "/v1/rating/entries", Entry(battle.Bytes, battle.Wave)).Status,
              202);
}

TEST_F(EntryApiTest, RequeuesAnEntryWhoseWorkerDied) {
    const RecordedBattle& battle = ShortEndlessBattle();
    auto waiting = Start(0);
    TestPlayer account(*waiting);
    const std::string id =
        account.Call("POST", "/v1/rating/entries", Entry(battle.Bytes, battle.Wave)).Body["entry"];
    // A worker took it an hour ago and was never heard of again.
    server::RedisClient::Options options;
    options.Seeds = {{"127.0.0.1", redis->Port()}};
    server::RedisClient store(options);
    const server::RatingEntries entries(3, 60, 1000);
    const auto hourAgo =
        std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch() - std::chrono::hours(1))
            .count();
    ASSERT_TRUE(entries.Take(store, hourAgo).has_value());
    waiting.reset();
    auto verifying = Start(1);
    TestPlayer player = SignIn(*verifying, account);
    EXPECT_EQ(Settled(player, id)["status"], "accepted");
}

TEST_F(EntryApiTest, AVerifiedTableTakesNoValueFromAPlainWrite) {
    auto server = Start(0);
    TestPlayer player(*server);
    const std::string row = std::string(Mode) + "/" + player.Id;
    const Answer value = player.Put(row, {{"Name", "Rowan"}, {"Wave", 30}});
    EXPECT_EQ(value.Status, 403);
    EXPECT_NE(value.Body["error"].get<std::string>().find("verified"), std::string::npos);
    EXPECT_EQ(player.Put(row + "/Wave", 30).Status, 403);
    // The row's name and looks are still the player's to write.
    EXPECT_EQ(player.Put(row + "/Name", "Rowan").Status, 200);
    EXPECT_TRUE(OwnStanding(player).is_null());
}

}  // namespace
}  // namespace servertest
