#pragma once
// One Redis for a suite of the cloud client's tests, so each test talks to a real service;
// a suite skips its tests where redis-server is not installed. `Base` is the suite's own
// fixture (::testing::Test unless it needs another).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "server/support/RedisProcess.h"
#include "server/support/ServerUnderTest.h"

namespace cloudtest {

template <class Base = ::testing::Test>
class WithRedis : public Base {
  protected:
    static void SetUpTestSuite() {
        if (servertest::RedisProcess::Installed()) redis = new servertest::RedisProcess();
    }
    static void TearDownTestSuite() {
        delete redis;
        redis = nullptr;
    }
    // A server on the suite's Redis, on `port` (0: any free one).
    static std::unique_ptr<servertest::ServerUnderTest> StartServer(int port = 0) {
        server::ServerConfig config =
            servertest::ServerUnderTest::Config({{"127.0.0.1", redis->Port()}});
        config.Port = port;
        return std::make_unique<servertest::ServerUnderTest>(config);
    }
    // A scratch folder of this process's own, removed by the caller's TearDown.
    static std::filesystem::path FreshFolder(const std::string& name) {
        static int counter = 0;
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(folder);
        return folder;
    }

    static inline servertest::RedisProcess* redis = nullptr;
};

}  // namespace cloudtest
