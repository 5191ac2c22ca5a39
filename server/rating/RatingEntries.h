#pragma once
// Rating entries waiting for their replay's verification, on Redis: an entry is a hash (the
// player, the mode, the claimed row, the replay, its status), queued by id; a worker leases
// the next one, and an entry whose lease runs out (its server stopped mid-verification) is
// queued again, so a restart loses none. A settled entry keeps its status (accepted, or
// refused with the reason) for a while and drops its replay.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/rating/ReplayVerdict.h"
#include "server/store/RedisClient.h"

namespace server {

struct RatingEntry {
    std::string Id;
    std::string Player;
    std::string Mode;
    int Wave = 0;        // claimed
    nlohmann::json Row;  // the row's fields, the claimed value among them
    std::string Replay;
};

class RatingEntries {
  public:
    RatingEntries(int maxPendingPerPlayer, int keepSettledSeconds, std::int64_t leaseMs);

    // The new entry's id. Throws ApiError: 429 when the player has the most entries waiting.
    std::string Submit(RedisClient& redis, const std::string& player, const std::string& mode,
                       int wave, const nlohmann::json& row, std::string_view replay,
                       std::int64_t nowMs) const;
    // The next entry to verify, leased until nowMs + the lease; none when the queue is empty.
    std::optional<RatingEntry> Take(RedisClient& redis, std::int64_t nowMs) const;
    // Accepted or refused, for good; false when another worker settled it first.
    bool Settle(RedisClient& redis, const RatingEntry& entry, const ReplayVerdict& verdict,
                std::int64_t nowMs) const;
    // The player whose verified entry first carried this replay: the entry's own player, or
    // another's when the replay was copied (one battle counts for one player).
    std::string ClaimReplay(RedisClient& redis, const RatingEntry& entry) const;
    // Back on the queue once `retryAtMs` has passed (the verifier could not run).
    void Release(RedisClient& redis, const RatingEntry& entry, std::int64_t retryAtMs) const;
    // {"entry", "mode", "wave", "status", "reason"?, "reached"?}. Throws ApiError 404 for an
    // entry that is not `me`'s (or is gone).
    nlohmann::json Status(RedisClient& redis, const std::string& me, const std::string& id) const;

    static bool IsWellFormedId(std::string_view id);

  private:
    int _maxPending;
    int _keepSeconds;
    std::int64_t _leaseMs;
};

}  // namespace server
