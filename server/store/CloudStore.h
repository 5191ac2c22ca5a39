#pragma once
// The cloud tree on Redis, with the owner rules. Two collections exist: the save copies
// ("players/<id>/...", a hash per player, its children as JSON) and one rating table per mode
// ("<mode>/<id>/...", a hash per row, the value in the mode's sorted set so that the top and a
// player's rank cost O(log N)). Keys carry the player id or the mode as a hash tag, so every
// operation touches one cluster slot.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/CloudPath.h"
#include "server/rules/DocumentRules.h"
#include "server/rules/RatingMode.h"
#include "server/store/RedisClient.h"

namespace server {

struct StoreLimits {
    std::size_t MaxDocumentBytes = 64 * 1024;
    int MaxDepth = 8;
    // Children of one save copy, the kept-aside older copies included.
    std::size_t MaxChildren = 64;
    // Rows given by an ordered read with no limit; larger tables need a limit.
    std::size_t MaxRowsWithoutLimit = 1000;
    // Replicas that must hold a write before it is acknowledged (Redis WAIT); 0 skips it.
    int WaitReplicas = 0;
    int WaitTimeoutMs = 1000;
};

class CloudStore {
  public:
    static constexpr const char* SavesCollection = "players";
    static constexpr const char* SaveField = "Save";

    CloudStore(StoreLimits limits, std::vector<RatingMode> modes);

    // Each throws ApiError when the player may not do it or the value breaks a rule; the
    // answers are JSON objects: {"value": ...} (absent when nothing is stored), plus
    // "revision" for a save copy.
    nlohmann::json Read(RedisClient& redis, const std::string& me, std::string_view path) const;
    // `baseRevision`: the save copy's revision the device last saw (for "players/<me>/Save").
    nlohmann::json Write(RedisClient& redis, const std::string& me, std::string_view path,
                         nlohmann::json value, std::optional<std::int64_t> baseRevision) const;
    nlohmann::json Remove(RedisClient& redis, const std::string& me, std::string_view path) const;
    // {"children": [{"key":..., "value":...}, ...]} ascending, the last `limitLast` of them.
    nlohmann::json Children(RedisClient& redis, const std::string& me, std::string_view path,
                            std::string_view field, std::size_t limitLast) const;
    // {"top": [rows, best first, each with "rank"], "count": N, "player": {rank, value} | null}
    nlohmann::json Rating(RedisClient& redis, const std::string& me, std::string_view mode,
                          std::size_t top) const;

    const std::vector<RatingMode>& Modes() const { return _modes; }
    const RatingMode* FindMode(std::string_view name) const;

    // A rating entry's row: an object of the row's fields with the value among them. Throws
    // ApiError when a field breaks the row's rules.
    void CheckEntryRow(const RatingMode& mode, const nlohmann::json& row) const;
    // The row of an entry whose replay has been verified: written as a player's own row is,
    // also to a table that takes its values only from verified entries.
    void WriteVerifiedRow(RedisClient& redis, const std::string& player, const RatingMode& mode,
                          nlohmann::json row) const;

  private:
    static engine::CloudPath ParsePath(std::string_view path);
    void CheckOwnSave(const engine::CloudPath& path, const std::string& me, bool write) const;

    nlohmann::json ReadSave(RedisClient& redis, const std::string& me,
                            const engine::CloudPath& path) const;
    nlohmann::json WriteSave(RedisClient& redis, const std::string& me,
                             const engine::CloudPath& path, nlohmann::json value,
                             std::optional<std::int64_t> baseRevision) const;
    nlohmann::json WriteSaveCopy(RedisClient& redis, const std::string& me,
                                 const nlohmann::json& value,
                                 std::optional<std::int64_t> baseRevision) const;
    void WriteSaveDeep(RedisClient& redis, const std::string& me, const engine::CloudPath& path,
                       const nlohmann::json& value) const;

    nlohmann::json ReadRow(RedisClient& redis, const RatingMode& mode,
                           const std::string& player) const;
    nlohmann::json WriteRow(RedisClient& redis, const std::string& me, const RatingMode& mode,
                            const engine::CloudPath& path, nlohmann::json value) const;
    void WriteRowFields(RedisClient& redis, const std::string& me, const RatingMode& mode,
                        const nlohmann::json& fields) const;
    void CheckRowField(const RatingMode& mode, const std::string& field,
                       const nlohmann::json& value) const;
    // Rows of `ids` in the given order, each with its value.
    std::vector<nlohmann::json> LoadRows(
        RedisClient& redis, const RatingMode& mode,
        const std::vector<std::pair<std::string, long long>>& ranked) const;
    void AwaitReplicas(RedisClient& redis, const std::string& key) const;

    StoreLimits _limits;
    DocumentRules _documents;
    std::vector<RatingMode> _modes;
};

}  // namespace server
