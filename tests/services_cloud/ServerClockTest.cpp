// The server's clock as the device sees it: the readings it accepts, and through a real
// grovewarden-server on a real Redis, a device clock set wrong either way, reachable or not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "economy/energy/IClock.h"
#include "server/support/RedisProcess.h"
#include "server/support/ServerUnderTest.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services/cloud/ServerClock.h"
#include "services_cloud/WithRedis.h"

namespace {
using namespace std::chrono_literals;
using servertest::RedisProcess;
using servertest::ServerUnderTest;
using services::HttpCloudDatabase;
using services::ServerClock;
using Steady = std::chrono::steady_clock;
using WallClock = std::chrono::system_clock;

class ManualClock final : public economy::IClock {
  public:
    WallClock::time_point Now() const override { return Moment; }
    WallClock::time_point Moment;
};

std::int64_t Ms(WallClock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

const WallClock::time_point Noon = std::chrono::sys_days(std::chrono::year(2026) / 12 / 31) + 12h;

// A reading taken now over `roundTrip`, the server saying `server`.
bool Read(ServerClock& clock, WallClock::time_point server, Steady::duration roundTrip) {
    const Steady::time_point received = Steady::now();
    return clock.Observe(Ms(server), received - roundTrip, received);
}

TEST(ServerClockReadings, SoundReadingsSetTheOffsetAndOthersChangeNothing) {
    struct Case {
        const char* name;
        WallClock::duration deviceError;  // device minus true time
        Steady::duration roundTrip;
        WallClock::time_point server;
        bool accepted;
    };
    const Case cases[] = {
        {"device right", 0s, 40ms, Noon, true},
        {"device a day ahead", 24h, 40ms, Noon, true},
        {"device a day behind", -24h, 40ms, Noon, true},
        {"device off by less than the round trip", 10ms, 40ms, Noon, true},
        {"answer too slow to bound anything", 24h, ServerClock::MaxRoundTrip + 1s, Noon, false},
        {"answer before its request", 24h, -5ms, Noon, false},
        {"server clock never set", 24h, 40ms, WallClock::time_point{}, false},
        {"server time past the years", 24h, 40ms,
         std::chrono::sys_days(std::chrono::year(2201) / 1 / 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock device;
        device.Moment = Noon + c.deviceError;
        ServerClock clock(device);
        EXPECT_EQ(Read(clock, c.server, c.roundTrip), c.accepted);
        EXPECT_EQ(clock.FollowsServer(), c.accepted);
        EXPECT_EQ(clock.Settled().IsResolved(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(clock.Now(), device.Moment);
            continue;
        }
        // True time, to within half the round trip.
        const auto error = clock.Now() - Noon;
        EXPECT_LE(error, clock.Uncertainty());
        EXPECT_GE(error, -clock.Uncertainty());
        EXPECT_LE(clock.Uncertainty(), c.roundTrip / 2 + 2ms);
        // Within what the round trip can tell, the device clock is left as it is.
        if (c.deviceError <= 20ms && c.deviceError >= -20ms) {
            EXPECT_EQ(*clock.Offset(), 0s);
        }
    }
}

TEST(ServerClockReadings, TighterReadingsRefineAndAMovedDeviceClockIsFollowed) {
    ManualClock device;
    device.Moment = Noon + 24h;
    ServerClock clock(device);
    ASSERT_TRUE(Read(clock, Noon, 2s));
    const auto loose = clock.Uncertainty();
    // A looser reading that agrees keeps the tighter bound.
    ASSERT_TRUE(Read(clock, Noon + 500ms, 4s));
    EXPECT_EQ(clock.Uncertainty(), loose);
    ASSERT_TRUE(Read(clock, Noon, 20ms));
    EXPECT_LT(clock.Uncertainty(), loose);
    EXPECT_LE(clock.Now() - Noon, 11ms);

    // The player sets the device clock right: the next reading disagrees and wins at once,
    // however loose.
    device.Moment = Noon;
    ASSERT_TRUE(Read(clock, Noon, 3s));
    EXPECT_EQ(*clock.Offset(), 0s);
    EXPECT_EQ(clock.Now(), Noon);

    clock.Unreachable();
    EXPECT_FALSE(clock.FollowsServer());
    device.Moment = Noon + 24h;
    EXPECT_EQ(clock.Now(), Noon + 24h);
}

TEST(ServerClockReadings, AnUnreachableServerSettlesStartUpOnTheDeviceClock) {
    ManualClock device;
    device.Moment = Noon;
    ServerClock clock(device);
    int settled = 0;
    clock.Settled().Then([&settled] { ++settled; });
    EXPECT_EQ(settled, 0);
    clock.Unreachable();
    EXPECT_EQ(settled, 1);
    ASSERT_TRUE(Read(clock, Noon - 24h, 40ms));
    EXPECT_EQ(settled, 1);
    EXPECT_LE(clock.Now() - (Noon - 24h), 21ms);
}

class ServerClockTest : public cloudtest::WithRedis<> {
  protected:
    void SetUp() override {
        if (!redis) GTEST_SKIP() << RedisProcess::Missing;
        _folder = FreshFolder("grove-server-clock");
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    std::unique_ptr<HttpCloudDatabase> Device(const std::string& url, ServerClock& clock) const {
        HttpCloudDatabase::Options options;
        options.ServerUrl = url;
        options.AccountFile = _folder / "server-account.json";
        options.Timeout = 3000ms;
        options.RetryEvery = 50ms;
        auto cloud = std::make_unique<HttpCloudDatabase>(options);
        cloud->AttachClock(&clock);
        return cloud;
    }
    // How far `clock` is from this machine's own clock, which the server runs on.
    static WallClock::duration FromTrueTime(const ServerClock& clock) {
        const auto error = clock.Now() - WallClock::now();
        return error < WallClock::duration::zero() ? -error : error;
    }

    std::filesystem::path _folder;
};

TEST_F(ServerClockTest, ReachableServerCorrectsTheDeviceClockAndOfflineKeepsIt) {
    auto server = StartServer();
    const std::string url = server->Url();
    // A port nothing listens on.
    const std::string deadUrl = "http://127.0.0.1:" + std::to_string(servertest::FreePort());
    for (const auto error : {24h, -24h, 0h}) {
        for (const bool reachable : {true, false}) {
            SCOPED_TRACE(std::to_string(error.count()) + " h, " +
                         (reachable ? "reachable" : "unreachable"));
            ManualClock device;
            device.Moment = WallClock::now() + error;
            ServerClock clock(device);
            auto cloud = Device(reachable ? url : deadUrl, clock);
            cloud->SyncClock();
            ASSERT_TRUE(cloud->Drain(20s));
            EXPECT_TRUE(clock.Settled().IsResolved());
            EXPECT_EQ(clock.FollowsServer(), reachable);
            if (reachable) {
                EXPECT_LT(FromTrueTime(clock), 2s);
            } else {
                EXPECT_EQ(clock.Now(), device.Moment);
            }
        }
    }
}

// Signed requests carry the time too, and losing the server mid-run falls back to the device
// clock until it answers again.
TEST_F(ServerClockTest, EveryAnswerKeepsTheClockAndALostServerHandsBack) {
    auto server = StartServer();
    const int port = server->Port();
    ManualClock device;
    device.Moment = WallClock::now() - 24h;
    ServerClock clock(device);
    auto cloud = Device(server->Url(), clock);
    cloud->Get("players/unknown", {});
    ASSERT_TRUE(cloud->Drain(20s));
    ASSERT_TRUE(clock.FollowsServer());
    EXPECT_LT(FromTrueTime(clock), 2s);

    server.reset();
    cloud->Get("players/unknown", {});
    ASSERT_TRUE(cloud->Drain(20s));
    EXPECT_FALSE(clock.FollowsServer());
    EXPECT_EQ(clock.Now(), device.Moment);

    server = StartServer(port);
    std::this_thread::sleep_for(100ms);  // past the client's retry wait
    cloud->Get("players/unknown", {});
    ASSERT_TRUE(cloud->Drain(20s));
    EXPECT_TRUE(clock.FollowsServer());
    EXPECT_LT(FromTrueTime(clock), 2s);
}

}  // namespace
