// The game's cloud client through a real grovewarden-server on a real Redis.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "server/support/RedisProcess.h"
#include "server/support/ServerUnderTest.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services/cloud/ServerAccount.h"
#include "services_cloud/WithRedis.h"

namespace {
using nlohmann::json;
using servertest::RedisProcess;
using servertest::ServerUnderTest;
using services::HttpCloudDatabase;

constexpr const char* Mode = "EndlessAncientForest";
constexpr std::chrono::milliseconds Patience{20000};

std::string SaveText(const std::string& stamp, int gold) {
    json fields{{"TimeLastLoginGame", json(stamp).dump()}, {"Gold", std::to_string(gold)}};
    return json{{"saveFields", fields}}.dump();
}

// What one callback received, and on which thread.
struct Seen {
    std::optional<engine::CloudResult> Result;
    std::thread::id Thread;
    engine::CloudCallback Callback() {
        return [this](engine::CloudResult result) {
            Result = std::move(result);
            Thread = std::this_thread::get_id();
        };
    }
};

class HttpCloudDatabaseTest : public cloudtest::WithRedis<> {
  protected:
    void SetUp() override {
        if (!redis) GTEST_SKIP() << RedisProcess::Missing;
        _folder = FreshFolder("grove-cloud-client");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    // A device: its own account file unless it shares another device's.
    std::unique_ptr<HttpCloudDatabase> Device(const std::string& url,
                                              const std::string& accountName = "device") const {
        HttpCloudDatabase::Options options;
        options.ServerUrl = url;
        options.AccountFile = _folder / accountName / "server-account.json";
        options.Timeout = std::chrono::milliseconds(3000);
        options.RetryEvery = std::chrono::milliseconds(50);
        return std::make_unique<HttpCloudDatabase>(options);
    }
    static std::string Player(HttpCloudDatabase& cloud) {
        std::string player;
        cloud.OnAccount([&player](const std::string& id) { player = id; });
        cloud.Get("players/unknown", {});
        EXPECT_TRUE(cloud.Drain(Patience));
        return player;
    }
    static engine::CloudResult GetNow(HttpCloudDatabase& cloud, const std::string& path) {
        Seen seen;
        cloud.Get(path, seen.Callback());
        // Pumped until answered: writes may still be waiting for the server.
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (!seen.Result && std::chrono::steady_clock::now() < deadline) {
            cloud.Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return seen.Result.value_or(engine::CloudResult::Failure("no answer"));
    }

    std::filesystem::path _folder;
};

TEST_F(HttpCloudDatabaseTest, AnswersArriveOnlyWhenPumpedOnTheCallingThread) {
    auto server = StartServer();
    auto cloud = Device(server->Url());
    const std::string me = Player(*cloud);
    ASSERT_EQ(me.size(), 20u);

    Seen written, read;
    cloud->Set("players/" + me + "/Save", SaveText("2026-12-31T10:00:00Z", 5), written.Callback());
    cloud->Get("players/" + me + "/Save", read.Callback());
    // The worker has answered by now; nothing runs until the main thread pumps.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(written.Result.has_value());
    EXPECT_FALSE(read.Result.has_value());
    ASSERT_TRUE(cloud->Drain(Patience));
    ASSERT_TRUE(written.Result && written.Result->Ok) << written.Result->Error;
    EXPECT_EQ(written.Thread, std::this_thread::get_id());
    ASSERT_TRUE(read.Result && read.Result->Ok);
    EXPECT_EQ(read.Thread, std::this_thread::get_id());
    EXPECT_EQ(read.Result->Value, SaveText("2026-12-31T10:00:00Z", 5));
}

// The account is made on first contact, kept owner-only, and reused by the next start.
TEST_F(HttpCloudDatabaseTest, DeviceAccountIsKeptAndReused) {
    auto server = StartServer();
    std::string first;
    {
        auto cloud = Device(server->Url());
        first = Player(*cloud);
    }
    const auto file = _folder / "device" / "server-account.json";
    const auto stored = services::ServerAccount::Load(file);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Player, first);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    auto again = Device(server->Url());
    EXPECT_EQ(Player(*again), first);
    auto stranger = Device(server->Url(), "other");
    EXPECT_NE(Player(*stranger), first);
}

TEST_F(HttpCloudDatabaseTest, EveryOperationReachesTheStore) {
    auto server = StartServer();
    auto cloud = Device(server->Url());
    const std::string me = Player(*cloud);
    const std::string save = "players/" + me;
    const std::string row = std::string(Mode) + "/" + me;

    Seen set, setRow, removed;
    cloud->Set(save + "/Notes", json{{"a", 1}, {"b", 2}}, set.Callback());
    cloud->Set(row, json{{"Name", "Warden"}, {"AvatarId", "a2"}, {"FrameId", "f1"}, {"Wave", 17}},
               setRow.Callback());
    cloud->Remove(save + "/Notes/a", removed.Callback());
    ASSERT_TRUE(cloud->Drain(Patience));
    for (const Seen* seen : {&set, &setRow, &removed})
        ASSERT_TRUE(seen->Result && seen->Result->Ok) << seen->Result->Error;

    EXPECT_EQ(GetNow(*cloud, save + "/Notes").Value, (json{{"b", 2}}));
    EXPECT_EQ(GetNow(*cloud, row + "/Wave").Value, 17);
    EXPECT_FALSE(GetNow(*cloud, save + "/Missing").Value.has_value());

    std::optional<engine::CloudChildrenResult> children;
    cloud->GetChildrenOrderedBy(Mode, "Wave", 1, [&children](engine::CloudChildrenResult result) {
        children = std::move(result);
    });
    ASSERT_TRUE(cloud->Drain(Patience));
    ASSERT_TRUE(children && children->Ok) << children->Error;
    ASSERT_EQ(children->Children.size(), 1u);
    EXPECT_GE(children->Children[0].Value["Wave"].get<int>(), 17);
}

// The server's refusals reach the caller as errors naming the fault; nothing is retried.
TEST_F(HttpCloudDatabaseTest, RefusalsAreAnsweredAsErrors) {
    auto server = StartServer();
    auto cloud = Device(server->Url());
    auto other = Device(server->Url(), "other");
    const std::string me = Player(*cloud);
    const std::string stranger = Player(*other);
    const std::string row = std::string(Mode) + "/" + me;
    Seen first;
    cloud->Set(row + "/Wave", 30, first.Callback());
    ASSERT_TRUE(cloud->Drain(Patience));
    ASSERT_TRUE(first.Result->Ok) << first.Result->Error;

    struct Case {
        const char* what;
        std::string path;
        json value;
        const char* message;
    };
    const Case cases[] = {
        {"another's save", "players/" + stranger + "/Save", "x", "writes only its own save copy"},
        {"another's row", std::string(Mode) + "/" + stranger + "/Wave", 40,
         "writes only its own rating row"},
        {"a falling value", row + "/Wave", 12, "only rise"},
        {"out of range", row + "/Wave", 500, "whole number from 1 to 59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seen seen;
        cloud->Set(c.path, c.value, seen.Callback());
        ASSERT_TRUE(cloud->Drain(Patience));
        ASSERT_TRUE(seen.Result);
        EXPECT_FALSE(seen.Result->Ok);
        EXPECT_NE(seen.Result->Error.find(c.message), std::string::npos) << seen.Result->Error;
    }
    EXPECT_EQ(cloud->PendingWrites(), 0u);
    EXPECT_TRUE(cloud->IsOnline());
    EXPECT_EQ(GetNow(*cloud, row + "/Wave").Value, 30);
}

// First contact while the server is down: reads fail at once, and the account is made when
// it answers.
TEST_F(HttpCloudDatabaseTest, AccountIsMadeOnceTheServerAnswers) {
    const int port = servertest::FreePort();
    auto cloud = Device("http://127.0.0.1:" + std::to_string(port));
    std::string me;
    cloud->OnAccount([&me](const std::string& id) { me = id; });
    const engine::CloudResult offline = GetNow(*cloud, "players/x/Save");
    EXPECT_FALSE(offline.Ok);
    EXPECT_FALSE(offline.Error.empty());
    EXPECT_FALSE(cloud->IsOnline());
    EXPECT_TRUE(me.empty());

    auto server = StartServer(port);
    // Until the retry time the device does not ask again.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const engine::CloudResult online = GetNow(*cloud, "players/x/Save");
    ASSERT_EQ(me.size(), 20u);
    EXPECT_TRUE(cloud->IsOnline());
    // Answered by the server: another player's copy is not this device's to read.
    EXPECT_NE(online.Error.find("reads only its own save copy"), std::string::npos) << online.Error;
    EXPECT_TRUE(GetNow(*cloud, "players/" + me + "/Save").Ok);
}

// The server goes away mid-game: play goes on, the latest save and rating row wait (earlier
// writes to the same path are answered as replaced) and are sent, in order, once it is back.
TEST_F(HttpCloudDatabaseTest, OfflineProgressCatchesUp) {
    const int port = servertest::FreePort();
    auto server = StartServer(port);
    auto cloud = Device("http://127.0.0.1:" + std::to_string(port));
    const std::string me = Player(*cloud);
    const std::string row = std::string(Mode) + "/" + me;
    const std::string save = "players/" + me + "/Save";
    server.reset();

    std::vector<Seen> waves(3), saves(3);
    for (int i = 0; i < 3; ++i) {
        cloud->Set(row + "/Wave", 5 + 4 * i, waves[i].Callback());
        cloud->Set(save, SaveText("2026-12-31T12:00:00Z", 10 * (i + 1)), saves[i].Callback());
    }
    EXPECT_FALSE(cloud->Drain(std::chrono::milliseconds(300)));
    EXPECT_FALSE(cloud->IsOnline());
    EXPECT_EQ(cloud->PendingWrites(), 2u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(waves[i].Result && saves[i].Result);
        EXPECT_NE(waves[i].Result->Error.find("replaced by a later write"), std::string::npos);
        EXPECT_NE(saves[i].Result->Error.find("replaced by a later write"), std::string::npos);
    }
    EXPECT_FALSE(waves[2].Result || saves[2].Result);
    EXPECT_FALSE(GetNow(*cloud, save).Ok);

    server = StartServer(port);
    ASSERT_TRUE(cloud->Drain(Patience));
    EXPECT_TRUE(cloud->IsOnline());
    EXPECT_EQ(cloud->PendingWrites(), 0u);
    ASSERT_TRUE(waves[2].Result && saves[2].Result);
    EXPECT_TRUE(waves[2].Result->Ok) << waves[2].Result->Error;
    EXPECT_TRUE(saves[2].Result->Ok) << saves[2].Result->Error;
    EXPECT_EQ(GetNow(*cloud, row + "/Wave").Value, 13);
    EXPECT_EQ(GetNow(*cloud, save).Value, SaveText("2026-12-31T12:00:00Z", 30));
}

// Writes still waiting when the game quits are kept on the device and sent by the next run.
TEST_F(HttpCloudDatabaseTest, WaitingWritesSurviveARestart) {
    const int port = servertest::FreePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port);
    auto server = StartServer(port);
    std::string me = Player(*Device(url));
    server.reset();
    const std::string row = std::string(Mode) + "/" + me;
    {
        auto cloud = Device(url);
        cloud->Set(row + "/Wave", 21, {});
        cloud->Remove("players/" + me + "/Notes", {});
        EXPECT_FALSE(cloud->Drain(std::chrono::milliseconds(200)));
        EXPECT_EQ(cloud->PendingWrites(), 2u);
    }
    const auto outbox = _folder / "device" / "server-outbox.json";
    ASSERT_TRUE(std::filesystem::exists(outbox));

    server = StartServer(port);
    auto cloud = Device(url);
    EXPECT_EQ(cloud->PendingWrites(), 2u);
    ASSERT_TRUE(cloud->Drain(Patience));
    EXPECT_EQ(GetNow(*cloud, row + "/Wave").Value, 21);
    EXPECT_FALSE(std::filesystem::exists(outbox));
}

// A damaged list of waiting writes is kept aside, never sent and never overwritten.
TEST_F(HttpCloudDatabaseTest, DamagedOutboxIsKeptAside) {
    const auto outbox = _folder / "device" / "server-outbox.json";
    std::filesystem::create_directories(outbox.parent_path());
    std::ofstream(outbox) << "[{\"path\": ";
    auto cloud = Device("http://127.0.0.1:" + std::to_string(servertest::FreePort()));
    EXPECT_EQ(cloud->PendingWrites(), 0u);
    EXPECT_FALSE(std::filesystem::exists(outbox));
    std::ifstream aside(outbox.string() + ".damaged");
    std::string text((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "[{\"path\": ");
}

// Two devices on one account: the newer login stamp is the current copy and the older one is
// kept beside it, never dropped, whichever device writes last.
TEST_F(HttpCloudDatabaseTest, TwoDevicesKeepBothCopies) {
    auto server = StartServer();
    auto phone = Device(server->Url());
    const std::string me = Player(*phone);
    const std::string save = "players/" + me;
    std::filesystem::create_directories(_folder / "tablet");
    std::filesystem::copy_file(_folder / "device" / "server-account.json",
                               _folder / "tablet" / "server-account.json");
    auto tablet = Device(server->Url(), "tablet");
    ASSERT_EQ(Player(*tablet), me);

    const std::string noon = SaveText("2026-12-31T12:00:00Z", 300);
    const std::string morning = SaveText("2026-12-31T08:00:00Z", 100);
    const std::string evening = SaveText("2026-12-31T18:00:00Z", 500);
    phone->Set(save + "/Save", noon, {});
    ASSERT_TRUE(phone->Drain(Patience));
    // The phone saw its own write, so its next one simply replaces it.
    phone->Set(save + "/Save", noon, {});
    ASSERT_TRUE(phone->Drain(Patience));

    // The tablet never saw the phone's copy and played earlier in the day.
    tablet->Set(save + "/Save", morning, {});
    ASSERT_TRUE(tablet->Drain(Patience));
    json copy = GetNow(*phone, save).Value.value_or(json());
    EXPECT_EQ(copy["Save"], noon);
    ASSERT_EQ(copy.size(), 2u);

    // Later in the day on the tablet: that copy wins, the phone's is kept.
    tablet->Set(save + "/Save", evening, {});
    ASSERT_TRUE(tablet->Drain(Patience));
    copy = GetNow(*phone, save).Value.value_or(json());
    EXPECT_EQ(copy["Save"], evening);
    std::vector<json> kept;
    for (auto it = copy.begin(); it != copy.end(); ++it)
        if (it.key() != "Save") kept.push_back(it.value());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_NE(std::find(kept.begin(), kept.end(), json(noon)), kept.end());
    EXPECT_NE(std::find(kept.begin(), kept.end(), json(morning)), kept.end());
}

}  // namespace
