#pragma once
// Commands to one Redis or to a Redis Cluster: in a cluster each command goes to the master of
// its key's slot, MOVED and ASK redirections are followed, and while a failover is under way
// (a master gone, the cluster down) the command is retried until the retry window ends.
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/store/RedisNode.h"

namespace server {

struct RedisEndpoint {
    std::string Host;
    int Port = 0;
};

class RedisClient {
  public:
    struct Options {
        // Any nodes of the deployment; in a cluster the rest are found from them.
        std::vector<RedisEndpoint> Seeds;
        std::chrono::milliseconds Timeout{2000};
        std::chrono::milliseconds RetryFor{10000};
    };

    explicit RedisClient(Options options);
    RedisClient(const RedisClient&) = delete;
    RedisClient& operator=(const RedisClient&) = delete;

    // `key` picks the node; every key a command or script touches must share its slot.
    RedisReply Command(std::string_view key, const std::vector<std::string>& args);
    bool IsCluster();

  private:
    void Probe();
    bool RefreshSlots();
    RedisNode& NodeAt(const std::string& host, int port);
    RedisNode* NodeForSlot(std::uint16_t slot);
    static bool ParseRedirect(std::string_view error, std::uint16_t& slot, std::string& host,
                              int& port);

    Options _options;
    std::map<std::string, std::unique_ptr<RedisNode>> _nodes;
    std::array<RedisNode*, 16384> _slots{};
    bool _probed = false;
    bool _cluster = false;
};

}  // namespace server
