#pragma once
// A Redis Cluster of three masters, each with one replica, on free loopback ports: started and
// joined for a test, stopped when the object goes. Fails over within a couple of seconds.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <hiredis/hiredis.h>

#include "server/support/RedisProcess.h"

namespace servertest {

// One command to one node, its reply as text (an integer as digits); empty when none came.
inline std::string NodeCommand(int port, const std::vector<std::string>& args) {
    timeval timeout{2, 0};
    redisContext* context = redisConnectWithTimeout("127.0.0.1", port, timeout);
    std::string text;
    if (context && !context->err) {
        std::vector<const char*> argv;
        std::vector<std::size_t> lengths;
        for (const auto& arg : args) {
            argv.push_back(arg.data());
            lengths.push_back(arg.size());
        }
        auto* reply = static_cast<redisReply*>(
            redisCommandArgv(context, static_cast<int>(args.size()), argv.data(), lengths.data()));
        if (reply) {
            text = reply->type == REDIS_REPLY_INTEGER ? std::to_string(reply->integer)
                   : reply->str                       ? std::string(reply->str, reply->len)
                                                      : std::string();
            freeReplyObject(reply);
        }
    }
    if (context) redisFree(context);
    return text;
}

class RedisCluster {
  public:
    RedisCluster() {
        for (int i = 0; i < 6; ++i)
            _nodes.push_back(std::make_unique<RedisProcess>(
                std::vector<std::string>{"--cluster-enabled", "yes", "--cluster-node-timeout",
                                         "1000", "--cluster-replica-validity-factor", "0"},
                FreeClusterPort()));
        std::vector<std::string> create{"redis-cli", "--cluster", "create"};
        for (const auto& node : _nodes)
            create.push_back("127.0.0.1:" + std::to_string(node->Port()));
        create.insert(create.end(), {"--cluster-replicas", "1", "--cluster-yes"});
        _ready = RunCommand(create) == 0 && WaitUntilOk(std::chrono::seconds(20));
    }

    bool Ready() const { return _ready; }
    std::vector<server::RedisEndpoint> Seeds() const {
        std::vector<server::RedisEndpoint> seeds;
        for (const auto& node : _nodes) seeds.push_back({"127.0.0.1", node->Port()});
        return seeds;
    }
    // The port of the live master serving `slot`, as the live nodes see it; 0 when none does.
    int MasterOf(int slot) const {
        for (const auto& node : _nodes)
            if (node->Answering() && OwnsSlot(node->Port(), slot)) return node->Port();
        return 0;
    }
    void Kill(int port) {
        for (auto& node : _nodes)
            if (node->Port() == port) node->Kill();
    }
    // A killed node back: it rejoins as a replica of whichever node took over its slots.
    void Restart(int port) {
        for (auto& node : _nodes)
            if (node->Port() == port) node->Restart();
    }
    // True once every live node says the cluster is ok and every live replica is in sync.
    bool WaitUntilOk(std::chrono::milliseconds patience) const {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            bool ok = true;
            for (const auto& node : _nodes)
                if (node->Answering() &&
                    (NodeCommand(node->Port(), {"CLUSTER", "INFO"}).find("cluster_state:ok") ==
                         std::string::npos ||
                     !InSync(node->Port())))
                    ok = false;
            if (ok) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

  private:
    static bool InSync(int port) {
        const std::string info = NodeCommand(port, {"INFO", "replication"});
        return info.find("role:master") != std::string::npos ||
               info.find("master_link_status:up") != std::string::npos;
    }
    // Whether the node at `port` lists itself as the master of `slot`.
    static bool OwnsSlot(int port, int slot) {
        timeval timeout{2, 0};
        redisContext* context = redisConnectWithTimeout("127.0.0.1", port, timeout);
        bool owns = false;
        if (context && !context->err) {
            auto* reply = static_cast<redisReply*>(redisCommand(context, "CLUSTER SLOTS"));
            if (reply && reply->type == REDIS_REPLY_ARRAY) {
                for (std::size_t i = 0; i < reply->elements; ++i) {
                    const redisReply* range = reply->element[i];
                    if (range->elements < 3) continue;
                    if (slot >= range->element[0]->integer && slot <= range->element[1]->integer &&
                        range->element[2]->element[1]->integer == port)
                        owns = true;
                }
            }
            if (reply) freeReplyObject(reply);
        }
        if (context) redisFree(context);
        return owns;
    }

    std::vector<std::unique_ptr<RedisProcess>> _nodes;
    bool _ready = false;
};

}  // namespace servertest
