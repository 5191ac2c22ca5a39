#pragma once
// Everything a server instance is started with; instances of one deployment share it.
#include <filesystem>
#include <string>
#include <vector>

#include "server/rating/VerifyConfig.h"
#include "server/rules/RatingMode.h"
#include "server/store/CloudStore.h"
#include "server/store/RedisClient.h"

namespace server {

struct ServerConfig {
    std::string Host = "127.0.0.1";
    int Port = 8080;  // 0 picks a free port
    int Threads = 8;
    RedisClient::Options Redis;
    std::filesystem::path KeyFile;
    int TokenSeconds = 300;
    int RequestsPerSecond = 30;
    StoreLimits Limits;
    std::vector<RatingMode> Modes;
    VerifyConfig Verify;

    // The endless dungeon's table. Its run meets a boss every ten waves and has five boss
    // entries, so wave 59 is the furthest a battle can reach.
    static RatingMode DefaultMode() { return {"EndlessAncientForest", "Name", "Wave", 1, 59}; }
};

}  // namespace server
