// The store on a three-master, three-replica Redis Cluster: redirections followed, and
// acknowledged writes surviving a master killed under the server.
#include <gtest/gtest.h>

#include <chrono>

#include "server/store/KeySlot.h"
#include "server/store/RedisClient.h"
#include "server/support/RedisCluster.h"
#include "server/support/ServerUnderTest.h"
#include "server/support/TestPlayer.h"

namespace servertest {
namespace {
using nlohmann::json;
using Clock = std::chrono::steady_clock;

class ClusterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!RedisProcess::Installed()) return;
        cluster = new RedisCluster();
    }
    static void TearDownTestSuite() {
        delete cluster;
        cluster = nullptr;
    }
    void SetUp() override {
        if (!cluster) GTEST_SKIP() << RedisProcess::Missing;
        ASSERT_TRUE(cluster->Ready()) << "the cluster did not form";
    }
    static server::RedisClient::Options Options() {
        server::RedisClient::Options options;
        options.Seeds = {cluster->Seeds().front()};
        options.RetryFor = std::chrono::milliseconds(15000);
        return options;
    }
    static RedisCluster* cluster;
};
RedisCluster* ClusterTest::cluster = nullptr;

std::string Text(server::RedisReply reply) {
    return reply.Arrived() ? std::string(reply.Text()) : "no reply: " + reply.Failure();
}

// A slot moved between masters: ASK while it migrates, MOVED once it has moved.
TEST_F(ClusterTest, RedirectionsAreFollowed) {
    server::RedisClient client(Options());
    ASSERT_TRUE(client.IsCluster());
    const std::string key = "{moving}old";
    const int slot = server::KeySlot::Of(key);
    ASSERT_EQ(Text(client.Command(key, {"SET", key, "before"})), "OK");

    const int source = cluster->MasterOf(slot);
    int target = 0;
    for (const auto& seed : cluster->Seeds())
        if (seed.Port != source &&
            NodeCommand(seed.Port, {"INFO", "replication"}).find("role:master") !=
                std::string::npos)
            target = seed.Port;
    ASSERT_NE(source, 0);
    ASSERT_NE(target, 0);
    const std::string sourceId = NodeCommand(source, {"CLUSTER", "MYID"});
    const std::string targetId = NodeCommand(target, {"CLUSTER", "MYID"});
    const std::string slotText = std::to_string(slot);
    ASSERT_EQ(NodeCommand(target, {"CLUSTER", "SETSLOT", slotText, "IMPORTING", sourceId}), "OK");
    ASSERT_EQ(NodeCommand(source, {"CLUSTER", "SETSLOT", slotText, "MIGRATING", targetId}), "OK");

    // A key the source no longer holds is asked of the target.
    const std::string fresh = "{moving}new";
    EXPECT_EQ(Text(client.Command(fresh, {"SET", fresh, "during"})), "OK");
    EXPECT_EQ(NodeCommand(target, {"CLUSTER", "COUNTKEYSINSLOT", slotText}), "1");
    EXPECT_EQ(Text(client.Command(key, {"GET", key})), "before");

    ASSERT_EQ(NodeCommand(source, {"MIGRATE", "127.0.0.1", std::to_string(target), "", "0", "5000",
                                   "KEYS", key}),
              "OK");
    for (const auto& seed : cluster->Seeds())
        NodeCommand(seed.Port, {"CLUSTER", "SETSLOT", slotText, "NODE", targetId});
    // The client still maps the slot to the source: MOVED sends it to the target.
    EXPECT_EQ(Text(client.Command(key, {"GET", key})), "before");
    EXPECT_EQ(Text(client.Command(fresh, {"GET", fresh})), "during");
    EXPECT_EQ(cluster->MasterOf(slot), target);
}

// Writes are acknowledged only once a replica holds them (WAIT), so every acknowledged write
// survives its master being killed. While the shard has no replica the server says so and
// acknowledges nothing; the device's re-sent write is acknowledged once a replica is back.
TEST_F(ClusterTest, AcknowledgedWritesSurviveAMasterKilled) {
    server::ServerConfig config = ServerUnderTest::Config(cluster->Seeds());
    config.Limits.WaitReplicas = 1;
    ServerUnderTest server(config);
    std::vector<TestPlayer> players;
    for (int i = 0; i < 6; ++i) {
        players.emplace_back(server);
        TestPlayer& p = players.back();
        ASSERT_EQ(p.Id.size(), 20u);
        const Answer row = p.Put("EndlessAncientForest/" + p.Id,
                                 {{"Name", "P" + std::to_string(i)}, {"Wave", 10 + i}});
        ASSERT_EQ(row.Status, 200) << row.Body.dump();
        const Answer save = p.Put("players/" + p.Id + "/Save", "copy " + std::to_string(i));
        ASSERT_EQ(save.Status, 200) << save.Body.dump();
    }

    const int slot = server::KeySlot::Of("gw:rank:{EndlessAncientForest}");
    const int victim = cluster->MasterOf(slot);
    ASSERT_NE(victim, 0);
    cluster->Kill(victim);
    const auto killed = Clock::now();
    const std::string path = "EndlessAncientForest/" + players[0].Id + "/Wave";
    // The failover is waited out; then the promoted master has no replica to confirm with.
    const Answer during = players[0].Put(path, 30);
    if (during.Status != 200) {
        EXPECT_EQ(during.Status, 503);
        EXPECT_NE(during.Body.value("error", "").find("replicas"), std::string::npos)
            << during.Body.dump();
    }
    EXPECT_NE(cluster->MasterOf(slot), victim);
    cluster->Restart(victim);
    ASSERT_TRUE(cluster->WaitUntilOk(std::chrono::seconds(20)));
    Answer resent;
    for (int attempt = 0; attempt < 50 && resent.Status != 200; ++attempt)
        resent = players[0].Put(path, 30);
    ASSERT_EQ(resent.Status, 200) << resent.Body.dump();
    const auto window =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - killed);
    std::cout << "[ failover ] from the kill to the next acknowledged write: " << window.count()
              << " ms\n";

    for (std::size_t i = 0; i < players.size(); ++i) {
        SCOPED_TRACE(i);
        TestPlayer& p = players[i];
        const int expected = i == 0 ? 30 : 10 + static_cast<int>(i);
        EXPECT_EQ(p.Get("EndlessAncientForest/" + p.Id + "/Wave").Body["value"], expected);
        EXPECT_EQ(p.Get("players/" + p.Id + "/Save").Body["value"], "copy " + std::to_string(i));
    }
}

}  // namespace
}  // namespace servertest
