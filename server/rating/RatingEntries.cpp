/*
 * Keeps rating entries in Redis from submission to settlement. Submit, Take and Settle run as Lua
 * scripts, so the checks and changes of a call are one atomic step even among several servers. An
 * id starts on the queue, moves to the lease set when taken, and leaves it through Settle or, once
 * its deadline has passed, through a later Take that queues it again. Store failures surface as
 * ApiError 503.
 */
#include "server/rating/RatingEntries.h"

#include <sodium.h>

#include <vector>

#include "server/http/ApiError.h"
#include "server/rating/EntryScripts.h"

namespace server {
namespace {
using nlohmann::json;

constexpr std::size_t IdBytes = 16;
// Take's script appends the id to this prefix itself, so the result must stay the same key as
// EntryKey builds.
constexpr const char* EntryPrefix = "gw:entry:{rating-entries}:";
constexpr const char* QueueKey = "gw:entryqueue:{rating-entries}";
constexpr const char* LeaseKey = "gw:entrylease:{rating-entries}";

std::string EntryKey(const std::string& id) {
    return EntryPrefix + id;
}
std::string PendingKey(const std::string& player) {
    return "gw:entrypending:{rating-entries}:" + player;
}

RedisReply Checked(RedisReply reply) {
    if (!reply.Arrived()) throw ApiError(503, "the store is unavailable: " + reply.Failure());
    if (reply.IsError()) throw ApiError(503, "the store refused: " + std::string(reply.Text()));
    return reply;
}

RedisReply Eval(RedisClient& redis, const char* script, const std::vector<std::string>& keys,
                const std::vector<std::string>& args) {
    // EVAL needs the number of keys to tell them from the arguments; keys must not be empty, since
    // the first is read below.
    std::vector<std::string> command{"EVAL", script, std::to_string(keys.size())};
    command.insert(command.end(), keys.begin(), keys.end());
    command.insert(command.end(), args.begin(), args.end());
    return redis.Command(keys.front(), command);
}

// 16 random bytes give 32 lowercase hex digits, the form IsWellFormedId accepts; the buffer's 33rd
// char is for the terminator.
std::string NewId() {
    unsigned char bytes[IdBytes];
    randombytes_buf(bytes, sizeof bytes);
    char hex[IdBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

}  // namespace

RatingEntries::RatingEntries(int maxPendingPerPlayer, int keepSettledSeconds, std::int64_t leaseMs)
    : _maxPending(maxPendingPerPlayer), _keepSeconds(keepSettledSeconds), _leaseMs(leaseMs) {}

bool RatingEntries::IsWellFormedId(std::string_view id) {
    return id.size() == IdBytes * 2 && id.find_first_not_of("0123456789abcdef") == id.npos;
}

std::string RatingEntries::Submit(RedisClient& redis, const std::string& player,
                                  const std::string& mode, int wave, const json& row,
                                  std::string_view replay, std::int64_t nowMs) const {
    const std::string id = NewId();
    RedisReply reply =
        Eval(redis, EntryScripts::Submit, {PendingKey(player), EntryKey(id), QueueKey},
             {std::to_string(_maxPending), id, player, mode, std::to_string(wave), row.dump(),
              std::string(replay), std::to_string(nowMs)});
    // BUSY is looked for before Checked, which would turn it into a 503; a TAKEN id does end as
    // one.
    if (reply.IsError() && reply.Text().starts_with("BUSY"))
        throw ApiError(429, "a player has at most " + std::to_string(_maxPending) +
                                " rating entries waiting for verification; send this one "
                                "once one of them is settled");
    Checked(reply);
    return id;
}

std::optional<RatingEntry> RatingEntries::Take(RedisClient& redis, std::int64_t nowMs) const {
    RedisReply reply =
        Checked(Eval(redis, EntryScripts::Take, {QueueKey, LeaseKey},
                     {std::to_string(nowMs), std::to_string(nowMs + _leaseMs), EntryPrefix}));
    if (reply.IsNil() || reply.Size() < 2) return std::nullopt;
    RatingEntry entry;
    entry.Id = std::string(RedisReply::TextOf(reply.At(0)));
    const redisReply* fields = reply.At(1);
    const auto field = [fields](std::size_t i) {
        return i < fields->elements ? std::string(RedisReply::TextOf(fields->element[i]))
                                    : std::string();
    };
    entry.Player = field(0);
    entry.Mode = field(1);
    const std::string wave = field(2);
    // stoi throws on an empty or too large number; nine digits, at most 999999999, fit an int.
    entry.Wave = wave.empty() || wave.size() > 9 ? 0 : std::stoi(wave);
    // With exceptions off, a broken row parses to a discarded value, which the next line turns
    // into an empty object.
    entry.Row = json::parse(field(3), nullptr, false);
    if (!entry.Row.is_object()) entry.Row = json::object();
    entry.Replay = field(4);
    return entry;
}

// The script acts only while the status is pending, so two workers that hold the same entry after
// a lease ran out cannot both settle it. It also frees the player's pending place and starts the
// entry's time to live.
bool RatingEntries::Settle(RedisClient& redis, const RatingEntry& entry,
                           const ReplayVerdict& verdict, std::int64_t nowMs) const {
    RedisReply reply = Checked(
        Eval(redis, EntryScripts::Settle, {EntryKey(entry.Id), PendingKey(entry.Player), LeaseKey},
             {entry.Id, verdict.Accepted() ? "accepted" : "refused", verdict.Reason,
              std::to_string(verdict.Wave), std::to_string(_keepSeconds), std::to_string(nowMs)}));
    return reply.Integer() == 1;
}

// The replay's hash gives a key of fixed length, and SET with NX and GET claims and reads in one
// step: nil means the key was free and is now this player's, otherwise the earlier owner's name
// comes back. No expiry is set, so a claim outlasts its entry.
std::string RatingEntries::ClaimReplay(RedisClient& redis, const RatingEntry& entry) const {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest,
                       reinterpret_cast<const unsigned char*>(entry.Replay.data()),
                       entry.Replay.size(), nullptr, 0);
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    const std::string key = std::string("gw:entryreplay:{rating-entries}:") + hex;
    // The first claim stays; a later one reads who made it.
    RedisReply previous = Checked(redis.Command(key, {"SET", key, entry.Player, "NX", "GET"}));
    return previous.IsNil() ? entry.Player : std::string(previous.Text());
}

void RatingEntries::Release(RedisClient& redis, const RatingEntry& entry,
                            std::int64_t retryAtMs) const {
    // XX changes an existing lease only, so an entry settled meanwhile gets no new one. The
    // queueing is left to the first Take after the deadline; until then the entry still counts as
    // waiting.
    Checked(redis.Command(LeaseKey, {"ZADD", LeaseKey, "XX", std::to_string(retryAtMs), entry.Id}));
}

json RatingEntries::Status(RedisClient& redis, const std::string& me, const std::string& id) const {
    const auto missing = [&id] { return ApiError(404, "there is no rating entry " + id); };
    // A malformed id and another player's entry get the same 404, so the answer does not reveal
    // that an id exists.
    if (!IsWellFormedId(id)) throw missing();
    RedisReply reply =
        Checked(redis.Command(EntryKey(id), {"HMGET", EntryKey(id), "player", "mode", "wave",
                                             "status", "reason", "reached"}));
    const auto field = [&reply](std::size_t i) {
        return std::string(RedisReply::TextOf(reply.At(i)));
    };
    if (reply.Size() < 6 || field(0) != me) throw missing();
    // The leading 0 lets an empty field read as 0 where stoll would throw; "059" is still 59 in
    // base ten.
    json status{{"entry", id},
                {"mode", field(1)},
                {"wave", std::stoll("0" + field(2))},
                {"status", field(3)}};
    if (field(3) != "pending") {
        status["reason"] = field(4);
        status["reached"] = std::stoll("0" + field(5));
    }
    return status;
}

}  // namespace server
