#pragma once
// Admits a signed request once: a token's one-time id is remembered until it expires (a replay
// is refused), and each player gets at most a set number of requests a second, counted in
// Redis so that every server instance shares the count.
#include <cstdint>

#include "server/accounts/TokenSigner.h"
#include "server/store/RedisClient.h"

namespace server {

class RequestGate {
  public:
    explicit RequestGate(int requestsPerSecond) : _requestsPerSecond(requestsPerSecond) {}
    // Throws ApiError 401 (replayed) or 429 (too many requests).
    void Admit(RedisClient& redis, const TokenClaims& claims, std::int64_t now) const;
    // Counts one request against the player's budget (also for sign-ins by secret).
    void Count(RedisClient& redis, const std::string& player, std::int64_t nowMs) const;

  private:
    int _requestsPerSecond;
};

}  // namespace server
