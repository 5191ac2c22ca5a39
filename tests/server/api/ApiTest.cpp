// The server through HTTP on a real Redis: every operation and every refusal.
#include <gtest/gtest.h>

#include <chrono>

#include "server/accounts/TokenSigner.h"
#include "server/support/RedisProcess.h"
#include "server/support/ServerUnderTest.h"
#include "server/support/TestPlayer.h"

namespace servertest {
namespace {
using nlohmann::json;

// Drives a live server over HTTP against a real Redis process and checks the status, body and
// headers of its answers. The fixture's tests share one Redis and one server, so rows written by
// one test are still there for the next; each test signs up fresh players and works on their paths
// to stay apart. Tests that need a different configuration, or that kill the store, start a Redis
// and a server of their own. Where Redis is not installed the tests skip instead of failing.
constexpr const char* Mode = "EndlessAncientForest";

// Returns the save as JSON text, not as an object, so the server stores and returns it as one
// string. The stamp is encoded twice: dump() puts quotes around it, and those quotes become part
// of the field's string value.
std::string SaveText(const std::string& stamp, const std::string& gold) {
    json fields{{"TimeLastLoginGame", json(stamp).dump()}, {"Gold", gold}};
    return json{{"saveFields", fields}}.dump();
}

// Unix time in seconds, the unit the token tests pass to Issue; TimeError below works in
// milliseconds.
std::int64_t Now() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// How far an answer's server time is from this machine's clock, in ms; -1 without one.
std::int64_t TimeError(const Answer& answer) {
    using namespace std::chrono;
    // The digits check comes before stoll, which throws on text that is not a number. A minus sign
    // fails the check too.
    if (answer.ServerTime.empty() ||
        answer.ServerTime.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    const std::int64_t now =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t error = std::stoll(answer.ServerTime) - now;
    // The distance is made absolute, so -1 can only mean that no time was given. Callers must
    // therefore test for >= 0 as well: -1 alone would pass a check for less than 5000.
    return error < 0 ? -error : error;
}

class ApiTest : public ::testing::Test {
  protected:
    // Runs once before the suite's first test. Returning early leaves both pointers null, which
    // SetUp takes as the sign to skip.
    static void SetUpTestSuite() {
        if (!RedisProcess::Installed()) return;
        redis = new RedisProcess();
        // Redis has to be started first, since the server's configuration needs its port.
        server = new ServerUnderTest(ServerUnderTest::Config({{"127.0.0.1", redis->Port()}}));
    }
    static void TearDownTestSuite() {
        // The server goes before the Redis it is connected to.
        delete server;
        delete redis;
        server = nullptr;
        redis = nullptr;
    }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies use the server pointer
        // without a check.
        if (!redis) GTEST_SKIP() << RedisProcess::Missing;
    }
    // Path of the player's rating row, "EndlessAncientForest/<id>"; appending "/Wave" addresses a
    // single field of it.
    std::string Row(const TestPlayer& player) const { return std::string(Mode) + "/" + player.Id; }

    static RedisProcess* redis;
    static ServerUnderTest* server;
};
RedisProcess* ApiTest::redis = nullptr;
ServerUnderTest* ApiTest::server = nullptr;

TEST_F(ApiTest, AccountsSignInOnlyWithTheirSecret) {
    TestPlayer player(*server);
    ASSERT_EQ(player.Id.size(), 20u);
    ASSERT_FALSE(player.Secret.empty());

    EXPECT_EQ(
        server->Send("POST", "/v1/tokens", "", {{"player", player.Id}, {"secret", player.Secret}})
            .Status,
        200);
    const Answer wrong = server->Send("POST", "/v1/tokens", "",
                                      {{"player", player.Id}, {"secret", player.Secret + "x"}});
    EXPECT_EQ(wrong.Status, 401);
    EXPECT_EQ(wrong.Body["error"], "unknown player or wrong secret");
    // The made-up id has the 20 characters of a real one, so its length alone cannot be the cause
    // of the refusal.
    EXPECT_EQ(server
                  ->Send("POST", "/v1/tokens", "",
                         {{"player", "AAAAAAAAAAAAAAAAAAAA"}, {"secret", player.Secret}})
                  .Status,
              401);
    EXPECT_NE(TestPlayer(*server).Id, player.Id);
}

TEST_F(ApiTest, SaveCopyIsWrittenReadAndRemoved) {
    TestPlayer player(*server);
    const std::string base = "players/" + player.Id;
    // A path that holds nothing answers without a "value" key at all, not with a null.
    EXPECT_FALSE(player.Get(base).Body.contains("value"));

    const std::string text = SaveText("2026-12-31T10:00:00.000+00:00", "10");
    const Answer written = player.Put(base + "/Save", text);
    ASSERT_EQ(written.Status, 200) << written.Body.dump();
    EXPECT_EQ(written.Body["outcome"], "written");
    ASSERT_EQ(player.Put(base + "/Notes/last", "boss").Status, 200);

    const Answer read = player.Get(base);
    // Reading the parent returns the whole tree. "Save" is still the exact text that was sent,
    // while "Notes/last" has become a nested object.
    EXPECT_EQ(read.Body["value"], (json{{"Save", text}, {"Notes", {{"last", "boss"}}}}));
    // Notes was written after the save, yet the revision is still the one the save's write
    // returned: only that write is reflected in it.
    EXPECT_EQ(read.Body["revision"], written.Body["revision"]);
    EXPECT_EQ(player.Get(base + "/Notes/last").Body["value"], "boss");

    // Removing a node takes its children along and leaves its sibling "Save" alone.
    ASSERT_EQ(player.Call("DELETE", "/v1/data?path=" + base + "/Notes").Status, 200);
    EXPECT_EQ(player.Get(base).Body["value"], (json{{"Save", text}}));
    ASSERT_EQ(player.Call("DELETE", "/v1/data?path=" + base).Status, 200);
    EXPECT_FALSE(player.Get(base).Body.contains("value"));
}

TEST_F(ApiTest, RatingKeepsTheBestAndAnswersTopAndRank) {
    const std::string name = "Mode";
    std::vector<TestPlayer> players;
    // Two players share 40 so that the order has a tie; the third, with 25, is the one whose rank
    // is asked for.
    const int waves[] = {12, 40, 25, 40};
    for (int i = 0; i < 4; ++i) {
        players.emplace_back(*server);
        // Taken anew on each pass, because emplace_back may move the vector's elements and leave
        // an earlier reference dangling.
        TestPlayer& p = players.back();
        ASSERT_EQ(p.Put(Row(p), {{"Name", "Hero " + std::to_string(i)},
                                 {"AvatarId", "a1"},
                                 {"FrameId", "f1"},
                                 {"Wave", waves[i]}})
                      .Status,
                  200);
    }
    // An equal value is no fall; a higher one replaces the best.
    EXPECT_EQ(players[0].Put(Row(players[0]) + "/Wave", 12).Status, 200);
    ASSERT_EQ(players[0].Put(Row(players[0]) + "/Wave", 30).Status, 200);
    // Writing one field replaced the wave, 12 to 30, and kept the rest of the row.
    EXPECT_EQ(players[0].Get(Row(players[0])).Body["value"],
              (json{{"Name", "Hero 0"}, {"AvatarId", "a1"}, {"FrameId", "f1"}, {"Wave", 30}}));

    const Answer rating = players[2].Call("GET", std::string("/v1/rating?mode=") + Mode);
    ASSERT_EQ(rating.Status, 200) << rating.Body.dump();
    // At least, not exactly, four: the store is shared with the suite's other tests.
    EXPECT_GE(rating.Body["count"].get<int>(), 4);
    // 25 is below 40, 40 and 30 among these players; other tests' rows rank apart.
    const auto& top = rating.Body["top"];
    // Rank is one more than the number of strictly higher rows. With these players alone, 30, 40
    // and 40 are above 25, which gives rank 4. The count holds only while the top list reaches
    // down to every row above 25.
    int above = 0;
    for (const auto& row : top)
        if (row["Wave"].get<int>() > 25) ++above;
    EXPECT_EQ(rating.Body["player"]["value"], 25);
    EXPECT_EQ(rating.Body["player"]["rank"], above + 1);
    for (std::size_t i = 1; i < top.size(); ++i)
        EXPECT_GE(top[i - 1]["Wave"].get<int>(), top[i]["Wave"].get<int>());

    const Answer last = players[0].Call(
        "GET", std::string("/v1/children?path=") + Mode + "&field=Wave&limitLast=2");
    ASSERT_EQ(last.Status, 200) << last.Body.dump();
    ASSERT_EQ(last.Body["children"].size(), 2u);
    // Ascending, ties by key: the last child is the best.
    const auto& children = last.Body["children"];
    EXPECT_LE(children[0]["value"]["Wave"].get<int>(), children[1]["value"]["Wave"].get<int>());
    (void)name;
}

// A refusal names the fault and leaves the save copy and the rating row as they were.
TEST_F(ApiTest, RefusalsAreClearAndChangeNothing) {
    TestPlayer me(*server);
    TestPlayer other(*server);
    const std::string save = "players/" + me.Id;
    ASSERT_EQ(me.Put(save + "/Save", SaveText("2026-12-31T10:00:00Z", "5")).Status, 200);
    ASSERT_EQ(me.Put(Row(me), {{"Name", "Me"}, {"Wave", 20}}).Status, 200);
    ASSERT_EQ(other.Put(Row(other), {{"Name", "Other"}, {"Wave", 3}}).Status, 200);

    json deep = "leaf";
    // Nine objects wrapped around the leaf, enough to pass the depth limit on a path the player
    // may otherwise write.
    for (int i = 0; i < 9; ++i) deep = json{{"n", deep}};
    struct Case {
        const char* what;
        std::string method;
        std::string path;
        json value;
        int status;
        const char* message;
    };
    // Numeric cases sit just past an edge: 19 against the stored 20, and 0 and 60 around the range
    // 1 to 59. Each message is a fragment looked for inside the answer's error.
    const Case cases[] = {
        {"another's save", "PUT", "players/" + other.Id + "/Save", "x", 403,
         "writes only its own save copy"},
        {"another's row", "PUT", Row(other) + "/Wave", 50, 403, "writes only its own rating row"},
        {"a falling value", "PUT", Row(me) + "/Wave", 19, 409,
         "only rise: 19 is below the stored 20"},
        {"above the range", "PUT", Row(me) + "/Wave", 60, 400, "whole number from 1 to 59"},
        {"below the range", "PUT", Row(me) + "/Wave", 0, 400, "whole number from 1 to 59"},
        {"not whole", "PUT", Row(me) + "/Wave", 21.5, 400, "whole number"},
        {"text for a value", "PUT", Row(me) + "/Wave", "21", 400, "whole number"},
        {"a whole row that falls", "PUT", Row(me), json{{"Name", "Renamed"}, {"Wave", 2}}, 409,
         "only rise"},
        {"a long name", "PUT", Row(me) + "/Name", "ABCDEFGHIJKLMNOPQ", 400, "Name"},
        {"a name edged with space", "PUT", Row(me) + "/Name", " Me", 400, "Name"},
        {"an unknown row field", "PUT", Row(me) + "/Gold", "1", 400, "has no field"},
        {"an oversized document", "PUT", save + "/Save", std::string(70000, 'a'), 413, "bytes"},
        // Larger than any document, though a rating entry's replay may be larger still.
        {"an oversized body", "PUT", save + "/Save", std::string(200000, 'a'), 413,
         "request body is over"},
        {"a too deep document", "PUT", save + "/Deep", deep, 413, "levels deep"},
        {"a path with ..", "PUT", "players/../" + me.Id, "x", 400, "bad path"},
        {"removing a row", "DELETE", Row(me), nullptr, 403, "not removed"},
        {"reading another's save", "GET", "players/" + other.Id, nullptr, 403,
         "reads only its own save copy"},
        {"an unknown collection", "PUT", "shops/" + me.Id, 1, 404, "no collection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string target = "/v1/data?path=" + TestPlayer::Escape(c.path);
        const Answer answer = c.method == "PUT" ? me.Call("PUT", target, {{"value", c.value}})
                                                : me.Call(c.method, target);
        EXPECT_EQ(answer.Status, c.status) << answer.Body.dump();
        // A missing "error" becomes an empty string, so the check fails with the body printed
        // instead of throwing.
        EXPECT_NE(answer.Body.value("error", std::string()).find(c.message), std::string::npos)
            << answer.Body.dump();
        // Everything is read back after each case, so the trace names the very case that changed
        // something.
        EXPECT_EQ(me.Get(save).Body["value"],
                  (json{{"Save", SaveText("2026-12-31T10:00:00Z", "5")}}));
        // The name matters too: the falling whole row carried "Renamed", and none of it may be
        // stored.
        EXPECT_EQ(me.Get(Row(me)).Body["value"], (json{{"Name", "Me"}, {"Wave", 20}}));
        EXPECT_EQ(other.Get(Row(other)).Body["value"], (json{{"Name", "Other"}, {"Wave", 3}}));
    }
}

TEST_F(ApiTest, TokensAreCheckedAndUsedOnce) {
    TestPlayer me(*server);
    ASSERT_EQ(me.Put(Row(me), {{"Name", "Me"}, {"Wave", 10}}).Status, 200);
    // Signs with the server's own key, so the test can issue tokens the server accepts and choose
    // their times.
    const server::TokenSigner signer = server::TokenSigner::FromKeyFile(server->KeyFile());
    const std::filesystem::path strangerKey =
        std::filesystem::temp_directory_path() / ("grove-stranger-" + me.Id);
    const server::TokenSigner stranger = server::TokenSigner::FromKeyFile(strangerKey);
    // The key file is needed only while the signer is built; the id in its name keeps it apart
    // from other runs' files.
    std::filesystem::remove(strangerKey);

    const std::string fresh = signer.Issue(me.Id, Now(), 300);
    // Spends the token, which the replay case below relies on. The 200 also shows it was good the
    // first time.
    ASSERT_EQ(server->Send("GET", "/v1/data?path=" + Row(me), fresh).Status, 200);
    std::string tampered = signer.Issue(me.Id, Now(), 300);
    // Picks a letter that differs from the one there, so the token is sure to change.
    tampered[5] = tampered[5] == 'A' ? 'B' : 'A';

    struct Case {
        const char* what;
        std::string token;
        const char* message;
    };
    // The expired token was issued 600 seconds ago for 300, so it ended 300 seconds ago.
    const Case cases[] = {
        {"no token", "", "Authorization"},
        {"not a token", "abc", "malformed"},
        {"a changed payload", tampered, "signature"},
        {"another key's token", stranger.Issue(me.Id, Now(), 300), "signature"},
        {"an expired token", signer.Issue(me.Id, Now() - 600, 300), "expired"},
        {"a replayed token", fresh, "already used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 30 is above the stored 10, so nothing but the token stands in the way, and a write let
        // through would show in the read below.
        const Answer answer =
            server->Send("PUT", "/v1/data?path=" + Row(me) + "/Wave", c.token, {{"value", 30}});
        EXPECT_EQ(answer.Status, 401) << answer.Body.dump();
        EXPECT_NE(answer.Body["error"].get<std::string>().find(c.message), std::string::npos)
            << answer.Body.dump();
        EXPECT_TRUE(answer.NextToken.empty());
        EXPECT_EQ(me.Get(Row(me) + "/Wave").Body["value"], 10);
        // A refused device still learns the time.
        EXPECT_GE(TimeError(answer), 0);
        EXPECT_LT(TimeError(answer), 5000);
    }
}

// The time is asked for before any account exists, and the answer's header and body agree.
TEST_F(ApiTest, TimeNeedsNoAccount) {
    const Answer answer = server->Send("GET", "/v1/time", "");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_GE(TimeError(answer), 0);
    EXPECT_LT(TimeError(answer), 5000);
    ASSERT_TRUE(answer.Body["now"].is_number_integer());
    // Both values are in milliseconds; a body in seconds would miss this bound by far.
    EXPECT_LE(std::stoll(answer.ServerTime) - answer.Body["now"].get<std::int64_t>(), 1000);
    EXPECT_TRUE(answer.NextToken.empty());
}

// Two devices of one player: the copy with the newer login stamp stays current and the other
// is kept beside it, whichever order they arrive in.
TEST_F(ApiTest, SaveConflictsKeepBothCopies) {
    TestPlayer device(*server);
    const std::string save = "players/" + device.Id;
    const std::string morning = SaveText("2026-12-31T09:00:00+01:00", "100");  // 08:00 UTC
    const std::string noon = SaveText("2026-12-31T12:00:00Z", "300");
    // In UTC the order is morning 08:00, noon 12:00, late 13:30. Compared as text, 11:30 would
    // come before 12:00, so the cases below pass only if the offsets are applied.
    const std::string late = SaveText("2026-12-31T11:30:00-02:00", "400");  // 13:30 UTC

    // Base revision 0 says the device has seen no save. None is stored yet, so there is no
    // conflict.
    const Answer first = device.Call("PUT", "/v1/data?path=" + save + "/Save",
                                     {{"value", noon}, {"baseRevision", 0}});
    ASSERT_EQ(first.Body["outcome"], "written");
    const std::int64_t seen = first.Body["revision"];

    // The other device never saw that write and carries an older stamp: it is kept aside.
    const Answer older = device.Call("PUT", "/v1/data?path=" + save + "/Save",
                                     {{"value", morning}, {"baseRevision", 0}});
    EXPECT_EQ(older.Body["outcome"], "older");
    // Keeping a copy aside does not move the revision of the current save.
    EXPECT_EQ(older.Body["revision"], seen);
    json copy = device.Get(save).Body["value"];
    EXPECT_EQ(copy["Save"], noon);
    ASSERT_EQ(copy.size(), 2u);

    // A newer stamp from a stale device wins, and the copy it replaces is kept.
    const Answer newer = device.Call("PUT", "/v1/data?path=" + save + "/Save",
                                     {{"value", late}, {"baseRevision", 0}});
    EXPECT_EQ(newer.Body["outcome"], "newer");
    copy = device.Get(save).Body["value"];
    EXPECT_EQ(copy["Save"], late);
    // Kept copies are recognised by not being "Save", so the test does not depend on their keys.
    // Two are expected: morning from the earlier conflict and noon, just replaced.
    std::vector<std::string> kept;
    for (auto it = copy.begin(); it != copy.end(); ++it)
        if (it.key() != "Save") kept.push_back(it.value().get<std::string>());
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_NE(std::find(kept.begin(), kept.end(), morning), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), noon), kept.end());

    // The device that saw the latest revision simply writes.
    const Answer next = device.Call("PUT", "/v1/data?path=" + save + "/Save",
                                    {{"value", morning}, {"baseRevision", newer.Body["revision"]}});
    // Morning is older than the stored late copy and is still written: stamps decide only when the
    // base revision is out of date.
    EXPECT_EQ(next.Body["outcome"], "written");
}

TEST(ApiLimitsTest, RequestsPerPlayerAreLimited) {
    if (!RedisProcess::Installed()) GTEST_SKIP() << RedisProcess::Missing;
    // Declared before the server so that it is destroyed after it.
    RedisProcess redis;
    server::ServerConfig config = ServerUnderTest::Config({{"127.0.0.1", redis.Port()}});
    config.RequestsPerSecond = 5;
    ServerUnderTest server(config);
    TestPlayer me(server);
    TestPlayer other(server);
    int accepted = 0;
    int limited = 0;
    // The wave rises on each pass, so no write is refused as a fall and 429 is the only refusal
    // expected.
    for (int wave = 1; wave <= 12; ++wave) {
        const Answer answer = me.Put("EndlessAncientForest/" + me.Id + "/Wave", wave);
        if (answer.Status == 200) {
            ++accepted;
        } else {
            ASSERT_EQ(answer.Status, 429) << answer.Body.dump();
            ++limited;
        }
    }
    EXPECT_GT(limited, 0);
    // Two windows of 5 requests allow 10 of the 12, so at least 2 are limited. This counts on the
    // loop finishing within two windows.
    EXPECT_LE(accepted, 10);  // at most two one-second windows
    // Another player's budget is its own.
    EXPECT_EQ(other.Put("EndlessAncientForest/" + other.Id + "/Wave", 3).Status, 200);
}

TEST(ApiStoreDownTest, AnswersUnavailableWhenRedisIsGone) {
    if (!RedisProcess::Installed()) GTEST_SKIP() << RedisProcess::Missing;
    auto redis = std::make_unique<RedisProcess>();
    server::ServerConfig config = ServerUnderTest::Config({{"127.0.0.1", redis->Port()}});
    // A short retry time, so that the write after the kill is given up soon.
    config.Redis.RetryFor = std::chrono::milliseconds(300);
    ServerUnderTest server(config);
    // The account is made while Redis still runs; only the write comes after the kill.
    TestPlayer me(server);
    redis->Kill();
    const Answer answer = me.Put("EndlessAncientForest/" + me.Id + "/Wave", 5);
    EXPECT_EQ(answer.Status, 503);
    EXPECT_NE(answer.Body["error"].get<std::string>().find("unavailable"), std::string::npos);
}

}  // namespace
}  // namespace servertest
