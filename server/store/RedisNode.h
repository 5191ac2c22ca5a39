#pragma once
// One connection to one Redis server, reconnected on the next command after a failure.
#include <chrono>
#include <string>
#include <vector>

#include "server/store/RedisReply.h"

namespace server {

class RedisNode {
  public:
    RedisNode(std::string host, int port, std::chrono::milliseconds timeout);
    ~RedisNode();
    RedisNode(const RedisNode&) = delete;
    RedisNode& operator=(const RedisNode&) = delete;

    RedisReply Command(const std::vector<std::string>& args);
    // Sends every command before reading the first answer; one reply per command.
    std::vector<RedisReply> Pipeline(const std::vector<std::vector<std::string>>& commands);

    const std::string& Host() const { return _host; }
    int Port() const { return _port; }

  private:
    bool Connect(std::string& why);
    void Drop();

    std::string _host;
    int _port;
    std::chrono::milliseconds _timeout;
    redisContext* _context = nullptr;
};

}  // namespace server
