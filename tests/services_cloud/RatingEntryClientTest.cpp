// The cloud client's rating entries through a real verifying server on a real Redis: an
// entry sent with a genuine replay is answered pending and then accepted; one the server
// refuses says why and is not worth sending again; with the server away it is to be sent later.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include "server/accounts/Base64Url.h"
#include "server/support/RecordedBattle.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services_cloud/WithRedis.h"

namespace {
using nlohmann::json;
using services::HttpCloudDatabase;
using services::RatingEntryAnswer;

// Each test gets a scratch folder of its own, and the clients made by Device within one test use
// the same account file in it. Await drives a client by hand, because an answer reaches its
// callback only while the client is being pumped.
class RatingEntryClientTest : public cloudtest::WithRedis<> {
  protected:
    void SetUp() override {
        if (!redis) GTEST_SKIP() << servertest::RedisProcess::Missing;
        // Entry encodes these bytes as its replay, so an empty recording stops the test here
        // rather than turning up later as a puzzling refusal.
        ASSERT_FALSE(servertest::ShortEndlessBattle().Bytes.empty());
        _folder = FreshFolder("grove-rating-client");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    static std::unique_ptr<servertest::ServerUnderTest> VerifyingServer() {
        server::ServerConfig config =
            servertest::ServerUnderTest::Config({{"127.0.0.1", redis->Port()}});
        // Verification is switched on for the first mode only, so the configuration must hold at
        // least one mode: front() on an empty list is undefined.
        config.Modes.front().Verified = true;
        config.Verify = servertest::TestVerifyConfig();
        return std::make_unique<servertest::ServerUnderTest>(config);
    }
    std::unique_ptr<HttpCloudDatabase> Device(const std::string& url) const {
        HttpCloudDatabase::Options options;
        options.ServerUrl = url;
        options.AccountFile = _folder / "server-account.json";
        options.Timeout = std::chrono::milliseconds(3000);
        options.RetryEvery = std::chrono::milliseconds(50);
        return std::make_unique<HttpCloudDatabase>(options);
    }
    // Pumped until the answer comes (or 20 s pass).
    template <class Ask>
    static RatingEntryAnswer Await(HttpCloudDatabase& cloud, Ask ask) {
        std::optional<RatingEntryAnswer> seen;
        ask([&seen](RatingEntryAnswer answer) { seen = std::move(answer); });
        // 4000 turns of 5 ms make the 20 s; the loop ends early once the callback has filled
        // `seen`.
        for (int i = 0; i < 4000 && !seen; ++i) {
            cloud.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A wait that runs out reads as Later with "no answer", so a test expecting Answered or
        // Refused fails instead of hanging.
        return seen.value_or(RatingEntryAnswer{RatingEntryAnswer::Kind::Later, "no answer", {}});
    }
    // The replay is the same recorded battle whatever `wave` says, so a caller that wants the
    // entry accepted must pass that battle's own wave.
    static json Entry(int wave, const std::string& name = "Rowan") {
        return {{"mode", "EndlessAncientForest"},
                {"row", {{"Name", name}, {"Wave", wave}}},
                {"replay", server::Base64Url::Encode(servertest::ShortEndlessBattle().Bytes)}};
    }

    std::filesystem::path _folder;
};

TEST_F(RatingEntryClientTest, SendsAnEntryAndFollowsItToItsVerdict) {
    auto server = VerifyingServer();
    auto cloud = Device(server->Url());
    const int wave = servertest::ShortEndlessBattle().Wave;
    const RatingEntryAnswer sent =
        Await(*cloud, [&](auto done) { cloud->SubmitRatingEntry(Entry(wave), std::move(done)); });
    // Stops here on another kind of answer, since the lines below read the entry's id from the
    // body.
    ASSERT_EQ(sent.What, RatingEntryAnswer::Kind::Answered) << sent.Error;
    EXPECT_EQ(sent.Body["status"], "pending");
    const std::string id = sent.Body["entry"];
    json status;
    // Up to 300 polls with 100 ms between them, about 30 s or more. Any status but "pending" ends
    // the loop, so a rejected entry also gets out early and fails on the check below, which prints
    // the body.
    for (int i = 0; i < 300; ++i) {
        status =
            Await(*cloud, [&](auto done) { cloud->RatingEntryStatus(id, std::move(done)); }).Body;
        if (status.value("status", "") != "pending") break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(status["status"], "accepted") << status.dump();
}

TEST_F(RatingEntryClientTest, TellsARefusalFromAServerAway) {
    auto server = VerifyingServer();
    auto cloud = Device(server->Url());
    // A name the table refuses: sending it again changes nothing.
    const RatingEntryAnswer refused =
        Await(*cloud, [&](auto done) { cloud->SubmitRatingEntry(Entry(1, ""), std::move(done)); });
    EXPECT_EQ(refused.What, RatingEntryAnswer::Kind::Refused);
    EXPECT_NE(refused.Error.find("Name"), std::string::npos) << refused.Error;
    const RatingEntryAnswer unknown = Await(*cloud, [&](auto done) {
        cloud->RatingEntryStatus("00000000000000000000000000000000", std::move(done));
    });
    EXPECT_EQ(unknown.What, RatingEntryAnswer::Kind::Refused);

    // Copied while the server still exists; the second client needs the same address after it is
    // gone.
    const std::string url = server->Url();
    // Its kept-alive connection would hold the server's stop.
    cloud.reset();
    server.reset();
    // This entry carries the default name, not the empty one refused above, so the missing server
    // is what makes the answer Later.
    auto away = Device(url);
    const RatingEntryAnswer later =
        Await(*away, [&](auto done) { away->SubmitRatingEntry(Entry(1), std::move(done)); });
    EXPECT_EQ(later.What, RatingEntryAnswer::Kind::Later);
}

}  // namespace
