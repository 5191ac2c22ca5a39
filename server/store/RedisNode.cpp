/*
 * Runs commands over one hiredis connection, opened when the first command needs it. Command is a
 * Pipeline of one; Pipeline connects, queues every command and then reads the answers in order. A
 * failure drops the connection and becomes failed replies, so the caller still gets one reply per
 * command and the next call connects afresh.
 */
#include "server/store/RedisNode.h"

#include <sys/time.h>

namespace server {
namespace {
timeval ToTimeval(std::chrono::milliseconds ms) {
    timeval tv{};
    tv.tv_sec = static_cast<time_t>(ms.count() / 1000);
    // 2500 ms becomes 2 s and 500000 us.
    tv.tv_usec = static_cast<suseconds_t>((ms.count() % 1000) * 1000);
    return tv;
}

void Append(redisContext* context, const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<std::size_t> lengths;
    argv.reserve(args.size());
    lengths.reserve(args.size());
    for (const std::string& arg : args) {
        argv.push_back(arg.data());
        lengths.push_back(arg.size());
    }
    // Explicit lengths let arguments hold zero bytes. hiredis copies them into its output buffer
    // here, so the borrowed pointers need not outlive this call.
    redisAppendCommandArgv(context, static_cast<int>(args.size()), argv.data(), lengths.data());
}
}  // namespace

RedisNode::RedisNode(std::string host, int port, std::chrono::milliseconds timeout)
    : _host(std::move(host)), _port(port), _timeout(timeout) {}

RedisNode::~RedisNode() {
    Drop();
}

void RedisNode::Drop() {
    if (_context) redisFree(_context);
    _context = nullptr;
}

bool RedisNode::Connect(std::string& why) {
    if (_context) return true;
    _context = redisConnectWithTimeout(_host.c_str(), _port, ToTimeval(_timeout));
    if (_context == nullptr || _context->err) {
        why = "cannot connect to Redis at " + _host + ":" + std::to_string(_port) +
              (_context ? std::string(": ") + _context->errstr : std::string());
        // hiredis can return a context that carries an error. It must be freed and cleared, or the
        // next Connect would take it for an open connection; its message is copied out first.
        Drop();
        return false;
    }
    // The earlier timeout covers connecting only; this one covers reads and writes.
    redisSetTimeout(_context, ToTimeval(_timeout));
    return true;
}

RedisReply RedisNode::Command(const std::vector<std::string>& args) {
    auto replies = Pipeline({args});
    return std::move(replies.front());
}

std::vector<RedisReply> RedisNode::Pipeline(const std::vector<std::vector<std::string>>& commands) {
    std::vector<RedisReply> replies;
    replies.reserve(commands.size());
    std::string why;
    if (!Connect(why)) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            replies.push_back(RedisReply::Failed(why));
        return replies;
    }
    for (const auto& args : commands) Append(_context, args);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        void* raw = nullptr;
        // The first call also sends the queued commands.
        if (redisGetReply(_context, &raw) != REDIS_OK || raw == nullptr) {
            why = "Redis at " + _host + ":" + std::to_string(_port) +
                  " did not answer: " + _context->errstr;
            // Late answers left on this connection would be matched to later commands, so it is
            // closed. Answers already read are kept: if one of three came, the other two are
            // failures.
            Drop();
            while (replies.size() < commands.size()) replies.push_back(RedisReply::Failed(why));
            return replies;
        }
        replies.emplace_back(static_cast<redisReply*>(raw));
    }
    return replies;
}

}  // namespace server
