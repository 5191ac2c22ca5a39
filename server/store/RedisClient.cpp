/*
 * Sends a command to the node that owns its key's slot and repeats it until the answer is final or
 * the retry window closes. Command works out the slot, lets Probe learn whether the deployment is
 * a cluster, takes the node from NodeForSlot and acts on the reply. The slot table holds plain
 * pointers into _nodes, whose entries are not erased while the client lives, so they stay valid.
 * Both are changed without a lock, so a client serves one thread at a time.
 */
#include "server/store/RedisClient.h"

#include <thread>

#include "server/store/KeySlot.h"

namespace server {
namespace {
using Clock = std::chrono::steady_clock;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Errors that say the cluster is settling: the same command may succeed shortly.
bool IsTransient(std::string_view error) {
    return StartsWith(error, "CLUSTERDOWN") || StartsWith(error, "TRYAGAIN") ||
           StartsWith(error, "LOADING") || StartsWith(error, "MASTERDOWN");
}
}  // namespace

RedisClient::RedisClient(Options options) : _options(std::move(options)) {}

RedisNode& RedisClient::NodeAt(const std::string& host, int port) {
    const std::string name = host + ":" + std::to_string(port);
    // Making a node opens no connection; that waits for its first command.
    auto& node = _nodes[name];
    if (!node) node = std::make_unique<RedisNode>(host, port, _options.Timeout);
    return *node;
}

void RedisClient::Probe() {
    if (_probed || _options.Seeds.empty()) return;
    const RedisEndpoint& seed = _options.Seeds.front();
    RedisReply reply = NodeAt(seed.Host, seed.Port).Command({"CLUSTER", "SLOTS"});
    if (!reply.Arrived()) return;  // try again on the next command
    _probed = true;
    // A server without cluster support answers with an error, which settles the client on
    // single-node mode for the rest of its life.
    _cluster = !reply.IsError();
    if (_cluster) RefreshSlots();
}

bool RedisClient::IsCluster() {
    Probe();
    return _cluster;
}

bool RedisClient::RefreshSlots() {
    // Nodes learned earlier follow the seeds, so the table can be renewed even when no seed
    // answers. The list is a copy because NodeAt may add to _nodes during the loop.
    std::vector<RedisEndpoint> candidates = _options.Seeds;
    for (const auto& [name, node] : _nodes) candidates.push_back({node->Host(), node->Port()});
    for (const RedisEndpoint& endpoint : candidates) {
        RedisNode& node = NodeAt(endpoint.Host, endpoint.Port);
        RedisReply reply = node.Command({"CLUSTER", "SLOTS"});
        if (!reply.Arrived() || reply.IsError() || reply.Get()->type != REDIS_REPLY_ARRAY) continue;
        // Filled aside and copied over only after a usable answer, so a failed refresh keeps the
        // old table. Slots that no range covers become null.
        std::array<RedisNode*, 16384> slots{};
        for (std::size_t i = 0; i < reply.Size(); ++i) {
            const redisReply* range = reply.At(i);
            if (range->type != REDIS_REPLY_ARRAY || range->elements < 3) continue;
            // A range holds its first slot, its last slot and then the master; replicas come after
            // and are ignored.
            const redisReply* master = range->element[2];
            if (master->type != REDIS_REPLY_ARRAY || master->elements < 2) continue;
            std::string host(RedisReply::TextOf(master->element[0]));
            // The answering node may not know the name to give; the host it was reached by stands
            // in, with the port from the reply.
            if (host.empty() || host == "?") host = endpoint.Host;
            const int port = static_cast<int>(master->element[1]->integer);
            RedisNode* owner = &NodeAt(host, port);
            const auto first = static_cast<std::size_t>(range->element[0]->integer);
            const auto last = static_cast<std::size_t>(range->element[1]->integer);
            // The last slot is inclusive: 0 to 5460 fills 5461 entries. The size check keeps a bad
            // range inside the table.
            for (std::size_t s = first; s <= last && s < slots.size(); ++s) slots[s] = owner;
        }
        _slots = slots;
        return true;
    }
    return false;
}

RedisNode* RedisClient::NodeForSlot(std::uint16_t slot) {
    // Outside a cluster the first seed takes every command. Command has already turned away an
    // empty seed list, which front() could not bear.
    if (!_cluster) {
        const RedisEndpoint& seed = _options.Seeds.front();
        return &NodeAt(seed.Host, seed.Port);
    }
    // The slot may still be null after the refresh; Command treats that as a failed attempt and
    // retries.
    if (_slots[slot] == nullptr) RefreshSlots();
    return _slots[slot];
}

bool RedisClient::ParseRedirect(std::string_view error, std::uint16_t& slot, std::string& host,
                                int& port) {
    // "MOVED 3999 127.0.0.1:6381" or "ASK 3999 127.0.0.1:6381"
    const std::size_t first = error.find(' ');
    const std::size_t second = error.find(' ', first + 1);
    // Searched from the end because an IPv6 host has colons of its own: "::1:6381" splits into
    // "::1" and 6381.
    const std::size_t colon = error.rfind(':');
    if (first == std::string_view::npos || second == std::string_view::npos ||
        colon == std::string_view::npos || colon < second)
        return false;
    try {
        slot = static_cast<std::uint16_t>(std::stoi(std::string(error.substr(first + 1))));
        host = std::string(error.substr(second + 1, colon - second - 1));
        port = std::stoi(std::string(error.substr(colon + 1)));
    } catch (...) {
        return false;
    }
    // The caller indexes the slot table with this number, so 16384 and above are refused.
    return slot < KeySlot::Count;
}

RedisReply RedisClient::Command(std::string_view key, const std::vector<std::string>& args) {
    if (_options.Seeds.empty()) return RedisReply::Failed("no Redis address configured");
    const auto deadline = Clock::now() + _options.RetryFor;
    const std::uint16_t slot = KeySlot::Of(key);
    RedisNode* askNode = nullptr;
    RedisReply reply;
    for (int redirects = 0;;) {
        Probe();
        RedisNode* node = askNode ? askNode : NodeForSlot(slot);
        if (node == nullptr) {
            reply = RedisReply::Failed("no Redis node serves slot " + std::to_string(slot));
        } else if (askNode) {
            // ASKING covers just the next command on the same connection, so both go out together
            // and only the second answer is kept. Pipeline gives a reply per command even on
            // failure, so back() exists.
            auto replies = node->Pipeline({{"ASKING"}, args});
            reply = std::move(replies.back());
        } else {
            reply = node->Command(args);
        }
        // An ASK redirect holds for one attempt and leaves the slot's owner in the table
        // unchanged.
        askNode = nullptr;

        // A command whose answer was lost may already have run, and it is sent again all the same.
        bool retry = !reply.Arrived();
        if (reply.IsError()) {
            const std::string_view error = reply.Text();
            std::uint16_t movedSlot = 0;
            std::string host;
            int port = 0;
            const bool moved = StartsWith(error, "MOVED ");
            // Redirects are followed at once, without the pause. After 16 in one call the next
            // falls through and is returned as an ordinary error.
            if ((moved || StartsWith(error, "ASK ")) && ++redirects <= 16 &&
                ParseRedirect(error, movedSlot, host, port)) {
                RedisNode& target = NodeAt(host, port);
                if (moved)
                    _slots[movedSlot] = &target;
                else
                    askNode = &target;
                continue;
            }
            retry = IsTransient(error);
        }
        // The deadline is checked after an attempt, so at least one is made and the caller gets
        // the last reply.
        if (!retry || Clock::now() >= deadline) return reply;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // After a failover another node owns the slot, so the table is renewed before the next
        // try.
        if (_cluster) RefreshSlots();
    }
}

}  // namespace server
