// The daily gift, energy and patrol across two starts of the game, counting by the clock start-up
// settles on: a real grovewarden-server on a real Redis when reachable, the device clock (set a
// day wrong either way) when not.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "core/ConfigReader.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/energy/EnergyController.h"
#include "economy/patrol/PatrolController.h"
#include "server/support/RedisProcess.h"
#include "server/support/ServerUnderTest.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services/cloud/ServerClock.h"
#include "services_cloud/WithRedis.h"
#include "services_sessions/SessionsFixture.h"

namespace {
using namespace std::chrono_literals;
using servertest::RedisProcess;
using servertest::ServerUnderTest;
using services::HttpCloudDatabase;
using services::ServerClock;

// One start: whether the server answers, and how far the device clock is from true time.
struct Opening {
    bool Online;
    std::chrono::hours DeviceError;
};

class OnlineDayTest : public cloudtest::WithRedis<services::testing::SessionsFixture> {
  protected:
    void SetUp() override {
        if (!redis) GTEST_SKIP() << RedisProcess::Missing;
        _server = StartServer();
        // A port nothing listens on.
        _deadUrl = "http://127.0.0.1:" + std::to_string(servertest::FreePort());
        content::ConfigReader reader = content::ConfigReader::FromText(
            R"({"MaxEnergyValue": 30, "EnergyRestoreTime": 5, "AddEnergyFromAdValue": 10})",
            "EnergyConfig.json");
        ASSERT_TRUE(economy::EnergyConfig::Load(reader, _energyConfig)) << reader.Error();
    }
    void TearDown() override { Close(); }

    // A start of the game: the clock settled first, as the entry point does, then sessions,
    // the daily calendar, energy and patrol initialised on it.
    void Begin(Opening start) {
        Close();
        _clock.Moment = std::chrono::system_clock::now() + start.DeviceError;
        _serverClock = std::make_unique<ServerClock>(_clock);
        HttpCloudDatabase::Options options;
        options.ServerUrl = start.Online ? _server->Url() : _deadUrl;
        options.AccountFile = _folder.Path() / "config" / "grovewarden" / "server-account.json";
        options.Timeout = 3000ms;
        _cloud = std::make_unique<HttpCloudDatabase>(options);
        _cloud->AttachClock(_serverClock.get());
        _cloud->SyncClock();
        ASSERT_TRUE(_cloud->Drain(20s));
        ASSERT_EQ(_serverClock->FollowsServer(), start.Online);

        StartWith(*_serverClock);
        _energy = std::make_unique<economy::EnergyController>(*_system, _timer, _energyConfig,
                                                              *_serverClock);
        _energy->Initialize();
        _patrol = std::make_unique<economy::PatrolController>(*_system, *_serverClock);
        _patrol->SetNewDaySource(_sessions.get());
        _patrol->Initialize();
    }
    // Everything a day can pay: the gift taken, the patrol claimed, energy spent.
    void PlayTheDay() {
        PressTake();
        _patrol->SetLastPatrolRewardTime();
        ASSERT_TRUE(_energy->TrySpendEnergy(10));
    }
    void Close() {
        _patrol.reset();
        _energy.reset();
        _cloud.reset();
    }

    std::unique_ptr<ServerUnderTest> _server;
    std::string _deadUrl;
    economy::EnergyConfig _energyConfig;
    std::unique_ptr<ServerClock> _serverClock;
    std::unique_ptr<HttpCloudDatabase> _cloud;
    std::unique_ptr<economy::EnergyController> _energy;
    std::unique_ptr<economy::PatrolController> _patrol;
};

// A day's play, then a start moments later by the true clock: only the clock it counts by can
// make it look like the next day.
struct DayCase {
    const char* name;
    Opening played, next;
    bool paysAgain;  // gift, full patrol and refilled energy; else none of them
};

void PrintTo(const DayCase& c, std::ostream* out) {
    *out << c.name;
}

class OnlineDays : public OnlineDayTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(OnlineDays, TheDayIsTheServersWhenItAnswersAndTheDevicesWhenNot) {
    const DayCase& c = GetParam();
    Begin(c.played);
    PlayTheDay();
    EXPECT_EQ(Emeralds(), 10);
    Begin(c.next);
    EXPECT_EQ(_sessions->IsNewDay(), c.paysAgain);
    EXPECT_EQ(TakeButtonShown(1), c.paysAgain);
    PressTake();
    EXPECT_EQ(Emeralds(), c.paysAgain ? 10 + 20 : 10);
    if (c.paysAgain) {
        EXPECT_GE(_patrol->PatrolTime(), 23h);
        EXPECT_EQ(_energy->GetCurrentEnergy(), 30);
    } else {
        EXPECT_LT(_patrol->PatrolTime(), 1min);
        EXPECT_EQ(_energy->GetCurrentEnergy(), 20);
    }
}

const DayCase Cases[] = {
    {"AheadOnlineNeverPaysEarly", {true, 0h}, {true, 24h}, false},
    {"AheadOfflinePaysByTheDeviceClock", {false, 0h}, {false, 24h}, true},
    {"BehindOnlineIsNotLockedOut", {false, -24h}, {true, -24h}, true},
    {"BehindOfflineKeepsTodaysGuard", {true, 0h}, {false, -24h}, false},
    {"OnlineAfterOfflinePlayAheadDoesNotPayTwice", {false, 24h}, {true, 24h}, false},
    {"OfflineAfterOnlinePlayAheadPaysByTheDeviceClock", {true, 24h}, {false, 24h}, true},
};
INSTANTIATE_TEST_SUITE_P(Starts, OnlineDays, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<DayCase>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
