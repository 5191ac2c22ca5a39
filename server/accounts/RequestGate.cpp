/*
 * Decides whether a player's request may go ahead, using one Lua script that Redis runs as a unit.
 * Admit passes a one-time key and a lifetime, so the script refuses a repeated id before it
 * counts; Count passes neither and only counts. Both share one counter per player and second.
 */
#include "server/accounts/RequestGate.h"

#include <chrono>

#include "server/http/ApiError.h"

namespace server {
namespace {
// KEYS[1] one-time id, KEYS[2] this second's counter. -1: the token was seen before.
constexpr const char* AdmitScript = R"lua(
if ARGV[1] ~= '' then
  if not redis.call('SET', KEYS[1], '1', 'NX', 'EX', ARGV[1]) then return -1 end
end
local n = redis.call('INCR', KEYS[2])
if n == 1 then redis.call('PEXPIRE', KEYS[2], 2000) end
return n
)lua";

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

long long Run(RedisClient& redis, const std::string& player, const std::string& onceKey,
              const std::string& ttl, std::int64_t nowMs) {
    // Whole seconds name the counter: 12345 ms falls in second 12. The braces put this key and the
    // one-time key in the same cluster slot, as a script with two keys needs.
    const std::string counter = "gw:rate:{" + player + "}:" + std::to_string(nowMs / 1000);
    // The script always gets two keys; with an empty ttl it never touches the first, so the
    // counter fills the place.
    const std::string once = onceKey.empty() ? counter : onceKey;
    RedisReply reply = redis.Command(counter, {"EVAL", AdmitScript, "2", once, counter, ttl});
    if (!reply.Arrived()) throw ApiError(503, "the store is unavailable: " + reply.Failure());
    if (reply.IsError()) throw ApiError(503, "the store refused: " + std::string(reply.Text()));
    return reply.Integer();
}
}  // namespace

void RequestGate::Admit(RedisClient& redis, const TokenClaims& claims, std::int64_t now) const {
    const std::string once = "gw:once:{" + claims.Player + "}:" + claims.Id;
    // The id is kept one second past the expiry: with 60 s left, 61. The floor of 1 is there
    // because Redis refuses an expiry of 0.
    const std::int64_t ttl = std::max<std::int64_t>(1, claims.ExpiresAt - now + 1);
    const long long n = Run(redis, claims.Player, once, std::to_string(ttl), NowMs());
    if (n < 0) throw ApiError(401, "the token was already used; ask for a new one");
    // By now the id is recorded, so a token refused for the rate is spent as well.
    if (n > _requestsPerSecond)
        throw ApiError(429, "too many requests: at most " + std::to_string(_requestsPerSecond) +
                                " a second per player");
}

void RequestGate::Count(RedisClient& redis, const std::string& player, std::int64_t nowMs) const {
    if (Run(redis, player, {}, {}, nowMs) > _requestsPerSecond)
        throw ApiError(429, "too many requests: at most " + std::to_string(_requestsPerSecond) +
                                " a second per player");
}

}  // namespace server
