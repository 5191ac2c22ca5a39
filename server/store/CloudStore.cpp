/*
 * Serves reads, writes and removals on a JSON tree kept in Redis, where a path's first segment
 * selects either the players' save copies or a rating table. A request is parsed into a path,
 * checked for ownership where the data is private or being written, and turned into Redis commands
 * or Lua scripts, whose replies pass through Checked. A save copy is one hash with a JSON text per
 * child, plus a meta hash holding its revision and login stamp. A rating table is a sorted set of
 * values plus one hash per row. Writes end in AwaitReplicas, so success is reported after
 * replication.
 */
#include "server/store/CloudStore.h"

#include <algorithm>
#include <span>

#include "engine/storage/CloudTree.h"
#include "server/accounts/Accounts.h"
#include "server/http/ApiError.h"
#include "server/rules/LoginStamp.h"
#include "server/store/CloudScripts.h"
#include "services/profile/PlayerNameRules.h"

namespace server {
namespace {
using nlohmann::json;
using Segments = std::span<const std::string>;

// The braces are a Redis Cluster hash tag: only the text inside them picks the slot. A player's
// save and meta keys therefore share a slot, which a script touching both needs.
std::string SaveKey(const std::string& me) {
    return "gw:save:{" + me + "}";
}
std::string MetaKey(const std::string& me) {
    return "gw:meta:{" + me + "}";
}
std::string RankKey(const RatingMode& mode) {
    return "gw:rank:{" + mode.Name + "}";
}
// The tag is the table's name, not the player, so the rows of a table share a slot with its rank
// key. RowWrite needs that for its two keys and RowsRead for its many.
std::string RowKey(const RatingMode& mode, const std::string& player) {
    return "gw:row:{" + mode.Name + "}:" + player;
}

// Turns a failed reply into an ApiError, so code after it can read the reply as a result. The word
// FULL comes from the scripts' child limit and becomes 413; a missing reply or another error
// becomes 503.
RedisReply Checked(RedisReply reply) {
    if (!reply.Arrived()) throw ApiError(503, "the store is unavailable: " + reply.Failure());
    if (reply.IsError()) {
        const std::string_view text = reply.Text();
        if (text.find("FULL") != std::string_view::npos)
            throw ApiError(413, "the save copy has too many children");
        throw ApiError(503, "the store refused: " + std::string(text));
    }
    return reply;
}

// Builds EVAL, script, key count, keys, arguments; the count tells Redis where KEYS ends and ARGV
// begins. `keys` must not be empty, because the first one routes the command.
RedisReply Eval(RedisClient& redis, const char* script, const std::vector<std::string>& keys,
                const std::vector<std::string>& args) {
    std::vector<std::string> command{"EVAL", script, std::to_string(keys.size())};
    command.insert(command.end(), keys.begin(), keys.end());
    command.insert(command.end(), args.begin(), args.end());
    return redis.Command(keys.front(), command);
}

// A hash reply (HGETALL) as an object of parsed JSON children.
json HashToObject(const redisReply* hash) {
    // HGETALL answers a flat list of field, value, field, value, hence the step of two. A child
    // whose text does not parse is left out, and an empty hash gives {}.
    json object = json::object();
    for (std::size_t i = 0; i + 1 < hash->elements; i += 2) {
        json child = json::parse(RedisReply::TextOf(hash->element[i + 1]), nullptr, false);
        if (!child.is_discarded())
            object[std::string(RedisReply::TextOf(hash->element[i]))] = child;
    }
    return object;
}

// Wraps a found node as {"value": ...} and an absent one as {}, so a missing node is an ordinary
// answer, not an error.
json Answer(const json* node) {
    json answer = json::object();
    if (node != nullptr && !engine::CloudTree::IsAbsent(*node)) answer["value"] = *node;
    return answer;
}

std::string Forbidden(const std::string& what) {
    return "a player " + what;
}
}  // namespace

CloudStore::CloudStore(StoreLimits limits, std::vector<RatingMode> modes)
    : _limits(limits),
      _documents(limits.MaxDocumentBytes, limits.MaxDepth),
      _modes(std::move(modes)) {}

// The pointer refers into _modes, so it must not outlive the store. Null means the name is no
// rating table, and callers go on to their other cases.
const RatingMode* CloudStore::FindMode(std::string_view name) const {
    for (const RatingMode& mode : _modes)
        if (mode.Name == name) return &mode;
    return nullptr;
}

engine::CloudPath CloudStore::ParsePath(std::string_view path) {
    engine::CloudPath parsed = engine::CloudPath::Parse(path);
    if (!parsed.IsValid()) throw ApiError(400, parsed.Error());
    return parsed;
}

// Tests only the second segment; the caller has already matched the first to the saves collection.
// A path of one segment is refused too, which lets the code after this skip two segments without a
// length check.
void CloudStore::CheckOwnSave(const engine::CloudPath& path, const std::string& me,
                              bool write) const {
    const auto& segments = path.Segments();
    if (segments.size() < 2 || segments[1] != me)
        throw ApiError(403, Forbidden(write ? "writes only its own save copy (players/" + me + ")"
                                            : "reads only its own save copy (players/" + me + ")"));
}

// WAIT counts the replicas that have acknowledged earlier writes of the same connection, so this
// comes after the write and takes its key. On a shortfall the 503 does not undo the write.
// Resending is what the message asks for, and SaveCopy accepts a text equal to the stored one as
// written. With WaitReplicas at 0 or less nothing is waited for.
void CloudStore::AwaitReplicas(RedisClient& redis, const std::string& key) const {
    if (_limits.WaitReplicas <= 0) return;
    RedisReply reply = Checked(redis.Command(key, {"WAIT", std::to_string(_limits.WaitReplicas),
                                                   std::to_string(_limits.WaitTimeoutMs)}));
    if (reply.Integer() < _limits.WaitReplicas)
        throw ApiError(503, "the write reached " + std::to_string(reply.Integer()) + " of " +
                                std::to_string(_limits.WaitReplicas) +
                                " replicas in time; send it again");
}

// The root is refused before segments[0] is used. Save copies are private to their owner, while a
// rating row can be read by another player, so that branch has no ownership check.
json CloudStore::Read(RedisClient& redis, const std::string& me, std::string_view path) const {
    const engine::CloudPath parsed = ParsePath(path);
    const auto& segments = parsed.Segments();
    if (parsed.IsRoot()) throw ApiError(403, "the whole tree cannot be read");
    if (segments[0] == SavesCollection) {
        CheckOwnSave(parsed, me, false);
        return ReadSave(redis, me, parsed);
    }
    if (const RatingMode* mode = FindMode(segments[0])) {
        if (segments.size() == 1)
            throw ApiError(400,
                           "a rating table is read by its order (children or rating), not "
                           "whole");
        // A malformed id is answered like an absent row and never becomes part of a Redis key.
        if (!Accounts::IsWellFormedId(segments[1])) return json::object();
        const json row = ReadRow(redis, *mode, segments[1]);
        // The first two segments name the table and the player; the rest is looked up inside the
        // row. With exactly two segments the rest is empty and the path means the row itself.
        return Answer(engine::CloudTree::Find(row, Segments(segments).subspan(2)));
    }
    throw ApiError(404, "there is no collection named " + engine::CloudPath::Quote(segments[0]));
}

// Loads the whole hash even for a deep path, then finds the node below the first two segments. The
// path must already have passed CheckOwnSave.
json CloudStore::ReadSave(RedisClient& redis, const std::string& me,
                          const engine::CloudPath& path) const {
    RedisReply hash = Checked(redis.Command(SaveKey(me), {"HGETALL", SaveKey(me)}));
    RedisReply rev = Checked(redis.Command(MetaKey(me), {"HGET", MetaKey(me), "rev"}));
    const json document = HashToObject(hash.Get());
    json answer = Answer(engine::CloudTree::Find(document, Segments(path.Segments()).subspan(2)));
    // A player with no meta entry has revision 0, the same default the SaveCopy script uses, so a
    // first write based on 0 matches.
    answer["revision"] = rev.IsNil() ? 0 : std::stoll(std::string(rev.Text()));
    return answer;
}

json CloudStore::ReadRow(RedisClient& redis, const RatingMode& mode,
                         const std::string& player) const {
    // The 0 is a placeholder that LoadRows puts in the value field. The real value lives in the
    // sorted set and replaces it below, or the field is erased when the player has no score.
    const auto rows = LoadRows(redis, mode, {{player, 0}});
    RedisReply score = Checked(redis.Command(RankKey(mode), {"ZSCORE", RankKey(mode), player}));
    json row = rows.front();
    if (score.IsNil()) {
        row.erase(mode.ValueField);
    } else {
        row[mode.ValueField] = std::stoll(std::string(score.Text()));
    }
    return row;
}

// Fetches the rows in one script call and returns them in the order of `ranked`, so callers can
// pair rows[i] with ranked[i]. The value comes from `ranked` and overrides a field of that name in
// the hash.
std::vector<json> CloudStore::LoadRows(
    RedisClient& redis, const RatingMode& mode,
    const std::vector<std::pair<std::string, long long>>& ranked) const {
    std::vector<json> rows;
    // Eval needs a first key for routing, so an empty list must return here.
    if (ranked.empty()) return rows;
    std::vector<std::string> keys;
    keys.reserve(ranked.size());
    for (const auto& [player, value] : ranked) keys.push_back(RowKey(mode, player));
    RedisReply reply = Checked(Eval(redis, CloudScripts::RowsRead, keys, {}));
    for (std::size_t i = 0; i < ranked.size() && i < reply.Size(); ++i) {
        json row = HashToObject(reply.At(i));
        row[mode.ValueField] = ranked[i].second;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The value is checked and normalised before the collection is chosen, so the later steps work on
// the normalised form. As in Read, the root is refused before segments[0] is touched.
json CloudStore::Write(RedisClient& redis, const std::string& me, std::string_view path, json value,
                       std::optional<std::int64_t> baseRevision) const {
    const engine::CloudPath parsed = ParsePath(path);
    const auto& segments = parsed.Segments();
    if (parsed.IsRoot()) throw ApiError(403, "the root cannot be written");
    _documents.Check(value, parsed.Text());
    if (segments[0] == SavesCollection) {
        CheckOwnSave(parsed, me, true);
        return WriteSave(redis, me, parsed, std::move(value), baseRevision);
    }
    if (const RatingMode* mode = FindMode(segments[0])) {
        if (segments.size() < 2 || segments[1] != me)
            throw ApiError(
                403, Forbidden("writes only its own rating row (" + mode->Name + "/" + me + ")"));
        return WriteRow(redis, me, *mode, parsed, std::move(value));
    }
    throw ApiError(404, "there is no collection named " + engine::CloudPath::Quote(segments[0]));
}

// Three cases: a two-segment path replaces the whole copy, a non-null save text goes through the
// two-device comparison, and the rest is a change inside one child. Ownership must have been
// checked by the caller.
json CloudStore::WriteSave(RedisClient& redis, const std::string& me, const engine::CloudPath& path,
                           json value, std::optional<std::int64_t> baseRevision) const {
    const auto& segments = path.Segments();
    const std::string key = SaveKey(me);
    if (segments.size() == 2) {
        // Writing null means removal. Remove does its own revision step and waiting, so nothing
        // more is done here.
        if (value.is_null()) return Remove(redis, me, path.Text());
        if (!value.is_object())
            throw ApiError(400, "a save copy (" + path.Text() + ") is an object");
        if (value.size() > _limits.MaxChildren)
            throw ApiError(413, "a save copy holds at most " + std::to_string(_limits.MaxChildren) +
                                    " children");
        // A copy without a readable login stamp gets 0, so a later save with a positive stamp
        // counts as newer.
        std::int64_t stamp = 0;
        if (auto save = value.find(SaveField); save != value.end() && save->is_string())
            stamp = LoginStamp::FromSaveText(save->get_ref<const std::string&>()).value_or(0);
        // SaveReplace takes the stamp first and reads pairs from its second argument on, so two
        // children make five arguments. Each child is stored as its own JSON text, which lets
        // later writes change one alone.
        std::vector<std::string> args{std::to_string(stamp)};
        for (auto it = value.begin(); it != value.end(); ++it) {
            args.push_back(it.key());
            args.push_back(it.value().dump());
        }
        RedisReply rev = Checked(Eval(redis, CloudScripts::SaveReplace, {key, MetaKey(me)}, args));
        AwaitReplicas(redis, key);
        return {{"revision", rev.Integer()}, {"outcome", "written"}};
    }
    // A null save text is excluded because it is a removal, which the deep write handles by
    // deleting the field.
    if (segments.size() == 3 && segments[2] == SaveField && !value.is_null())
        return WriteSaveCopy(redis, me, value, baseRevision);
    WriteSaveDeep(redis, me, path, value);
    AwaitReplicas(redis, key);
    return json::object();
}

// Suppose revision 4 and stamp 100 are stored. A write based on 4 is "written" and gives revision
// 5. A different text with another base and stamp 200 is "newer": it takes the field, revision 5,
// and the old text moves to the field name plus ".older.100.4". With stamp 50 it is "older": it is
// itself put aside under ".older.50.4" and the revision stays 4.
json CloudStore::WriteSaveCopy(RedisClient& redis, const std::string& me, const json& value,
                               std::optional<std::int64_t> baseRevision) const {
    if (!value.is_string())
        throw ApiError(400, "players/" + me + "/" + SaveField + " holds the save as text");
    const std::int64_t stamp =
        LoginStamp::FromSaveText(value.get_ref<const std::string&>()).value_or(0);
    const std::string key = SaveKey(me);
    // An unknown base is sent as an empty string, which equals no revision, so a differing text is
    // then judged by its stamp. The text is sent as dumped JSON because the script compares it
    // with the stored form.
    RedisReply reply = Checked(Eval(redis, CloudScripts::SaveCopy, {key, MetaKey(me)},
                                    {SaveField, value.dump(), std::to_string(stamp),
                                     baseRevision ? std::to_string(*baseRevision) : std::string(),
                                     std::to_string(_limits.MaxChildren)}));
    AwaitReplicas(redis, key);
    return {{"revision", reply.At(0)->integer},
            {"outcome", std::string(RedisReply::TextOf(reply.At(1)))}};
}

// Changes one child of the save copy by optimistic locking. The path needs at least three
// segments: the third is the hash field and the rest leads into its JSON. With exactly three, the
// value replaces the child itself; a null value removes the node.
void CloudStore::WriteSaveDeep(RedisClient& redis, const std::string& me,
                               const engine::CloudPath& path, const json& value) const {
    const auto& segments = path.Segments();
    const std::string key = SaveKey(me);
    const std::string& field = segments[2];
    // Read, change, and swap in only if nobody wrote the child meanwhile.
    for (int attempt = 0; attempt < 8; ++attempt) {
        RedisReply current = Checked(redis.Command(key, {"HGET", key, field}));
        // FieldSwap compares these exact bytes with the field, so the text is kept as read and not
        // dumped again from the parsed child. Empty stands for an absent field.
        const std::string before(current.IsNil() ? std::string_view() : current.Text());
        json child = before.empty() ? json() : json::parse(before, nullptr, false);
        if (child.is_discarded()) child = json();
        engine::CloudTree::Assign(child, Segments(segments).subspan(3), value);
        // Stays empty when nothing is left of the child, which tells FieldSwap to delete the
        // field.
        std::string after;
        if (!engine::CloudTree::IsAbsent(child)) {
            // The limits are tested again on the merged child, as Write saw only the new part.
            // Writing {"c":1} at a/b inside a child has depth 1 on its own, but
            // {"a":{"b":{"c":1}}} has depth 3.
            after = child.dump();
            if (after.size() > _limits.MaxDocumentBytes)
                throw ApiError(413, "players/" + me + "/" + field + " would be " +
                                        std::to_string(after.size()) + " bytes; at most " +
                                        std::to_string(_limits.MaxDocumentBytes) + " are allowed");
            if (DocumentRules::Depth(child) > _limits.MaxDepth)
                throw ApiError(413, "players/" + me + "/" + field +
                                        " would be nested deeper than " +
                                        std::to_string(_limits.MaxDepth) + " levels");
        }
        RedisReply swapped =
            Checked(Eval(redis, CloudScripts::FieldSwap, {key},
                         {field, before, after, std::to_string(_limits.MaxChildren)}));
        // A result of 0 means the field changed since it was read; the loop then reads it afresh
        // and applies the change to the new content.
        if (swapped.Integer() == 1) {
            // The revision guards the save text, so changing that text here must raise it;
            // otherwise a device holding the old revision would still match in SaveCopy. Other
            // children leave it alone.
            if (field == SaveField)
                Checked(redis.Command(MetaKey(me), {"HINCRBY", MetaKey(me), "rev", "1"}));
            return;
        }
    }
    // Reached after eight lost swaps; none of them wrote anything.
    throw ApiError(409, "players/" + me + "/" + field + " kept changing; send the write again");
}

// Accepts one field of a row or throws 400. Each known field returns from its own branch, so
// reaching the end means the name is unknown, and a new field needs a branch here.
void CloudStore::CheckRowField(const RatingMode& mode, const std::string& field,
                               const json& value) const {
    const std::string where = mode.Name + " row field " + engine::CloudPath::Quote(field);
    if (field == mode.ValueField) {
        // The type test must come first, since get would convert other numbers: 5.0 is refused
        // although its value is whole. Both ends of the range are allowed.
        if (!value.is_number_integer() || value.get<long long>() < mode.Min ||
            value.get<long long>() > mode.Max)
            throw ApiError(400, where + " must be a whole number from " + std::to_string(mode.Min) +
                                    " to " + std::to_string(mode.Max) + ", not " + value.dump());
        return;
    }
    if (field == mode.NameField) {
        if (!value.is_string()) throw ApiError(400, where + " must be text");
        const auto fault = services::PlayerNameRules::Check(value.get_ref<const std::string&>());
        if (fault != services::PlayerNameFault::None)
            throw ApiError(400,
                           where + ": " + std::string(services::PlayerNameRules::Describe(fault)));
        return;
    }
    if (field == "AvatarId" || field == "FrameId") {
        // size() counts bytes, so text outside ASCII reaches the limit with fewer than 64
        // characters.
        if (!value.is_string() || value.get_ref<const std::string&>().size() > 64)
            throw ApiError(400, where + " must be text of at most 64 bytes");
        return;
    }
    throw ApiError(400, "a " + mode.Name + " row has no field " + engine::CloudPath::Quote(field) +
                            " (only " + mode.NameField + ", AvatarId, FrameId and " +
                            mode.ValueField + ")");
}

// A single-field path is wrapped into a one-field object, so both forms share the checks and the
// write that follow. Write has already matched the row to the player.
json CloudStore::WriteRow(RedisClient& redis, const std::string& me, const RatingMode& mode,
                          const engine::CloudPath& path, json value) const {
    const auto& segments = path.Segments();
    if (value.is_null()) throw ApiError(403, "rating rows are not removed: their values only rise");
    if (segments.size() > 3)
        throw ApiError(400, "a " + mode.Name + " row's fields hold plain values; " + path.Text() +
                                " is too deep");
    json fields = json::object();
    if (segments.size() == 3) {
        fields[segments[2]] = std::move(value);
    } else if (value.is_object()) {
        fields = std::move(value);
    } else {
        throw ApiError(400, "a " + mode.Name + " row is an object of its fields");
    }
    // In a verified table, a write without the value field still goes through, so players can
    // change their name and looks there.
    if (mode.Verified && fields.contains(mode.ValueField))
        throw ApiError(403, mode.Name +
                                " values come only from rating entries whose replay "
                                "the server has verified (POST /v1/rating/entries)");
    WriteRowFields(redis, me, mode, fields);
    return json::object();
}

// Requires the value field and checks each field present, without touching Redis.
void CloudStore::CheckEntryRow(const RatingMode& mode, const json& row) const {
    if (!row.is_object() || !row.contains(mode.ValueField))
        throw ApiError(400, "a rating entry's \"row\" is an object of the " + mode.Name +
                                " row's fields, " + mode.ValueField + " among them");
    for (auto it = row.begin(); it != row.end(); ++it) CheckRowField(mode, it.key(), it.value());
}

// Lets a value into a verified table, which WriteRow refuses to do. The caller must have settled
// the replay's verdict beforehand, as only the row's fields are looked at here.
void CloudStore::WriteVerifiedRow(RedisClient& redis, const std::string& player,
                                  const RatingMode& mode, json row) const {
    CheckEntryRow(mode, row);
    WriteRowFields(redis, player, mode, row);
}

// Splits the fields by where they are kept: the value becomes the score in the sorted set, the
// others become JSON texts in the row's hash. All of them are checked before the script runs, so
// one bad field leaves the row unchanged.
void CloudStore::WriteRowFields(RedisClient& redis, const std::string& me, const RatingMode& mode,
                                const json& fields) const {
    std::string score;
    // The second argument is a placeholder for the score, filled after the loop. It stays empty
    // when no value is given, and the script then leaves the ranking alone.
    std::vector<std::string> args{me, ""};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        CheckRowField(mode, it.key(), it.value());
        if (it.key() == mode.ValueField) {
            score = std::to_string(it.value().get<long long>());
        } else {
            args.push_back(it.key());
            args.push_back(it.value().dump());
        }
    }
    args[1] = score;
    RedisReply reply = Eval(redis, CloudScripts::RowWrite, {RankKey(mode), RowKey(mode, me)}, args);
    // This must come before Checked, which would report the refusal as a 503. The stored value
    // follows the word and a space, six characters on: "FALLS 120" gives "120". A value equal to
    // the stored one is not refused.
    if (reply.IsError() && reply.Text().find("FALLS") != std::string_view::npos) {
        std::string stored(reply.Text().substr(reply.Text().find("FALLS") + 6));
        throw ApiError(
            409, mode.Name + " values only rise: " + score + " is below the stored " + stored);
    }
    Checked(reply);
    AwaitReplicas(redis, RankKey(mode));
}

// Rating tables are recognised first so that their refusal is a 403 and not an unknown collection.
// The removal itself applies only to the player's own save copy or a node in it.
json CloudStore::Remove(RedisClient& redis, const std::string& me, std::string_view path) const {
    const engine::CloudPath parsed = ParsePath(path);
    const auto& segments = parsed.Segments();
    if (parsed.IsRoot()) throw ApiError(403, "the root cannot be removed");
    if (FindMode(segments[0]))
        throw ApiError(403, "rating rows are not removed: their values only rise");
    if (segments[0] != SavesCollection)
        throw ApiError(404,
                       "there is no collection named " + engine::CloudPath::Quote(segments[0]));
    CheckOwnSave(parsed, me, true);
    const std::string key = SaveKey(me);
    if (segments.size() == 2) {
        Checked(redis.Command(key, {"DEL", key}));
        // The meta hash survives and its revision goes up. Were it to restart at 0, a revision
        // remembered from before the removal could match a later, different copy.
        Checked(redis.Command(MetaKey(me), {"HINCRBY", MetaKey(me), "rev", "1"}));
    } else {
        WriteSaveDeep(redis, me, parsed, nullptr);
    }
    AwaitReplicas(redis, key);
    return json::object();
}

// Lists children in ascending order as key and value pairs. A rating table takes its order from
// the sorted set, and a save copy is sorted in memory by OrderedChildren.
json CloudStore::Children(RedisClient& redis, const std::string& me, std::string_view path,
                          std::string_view field, std::size_t limitLast) const {
    const engine::CloudPath parsed = ParsePath(path);
    const engine::CloudPath fieldPath = engine::CloudPath::Parse(field);
    if (!fieldPath.IsValid()) throw ApiError(400, "ordering field: " + fieldPath.Error());
    const auto& segments = parsed.Segments();
    json children = json::array();
    if (!parsed.IsRoot() && segments.size() == 1) {
        if (const RatingMode* mode = FindMode(segments[0])) {
            if (fieldPath.Text() != mode->ValueField)
                throw ApiError(
                    400, "a " + mode->Name + " table is ordered by " + mode->ValueField + " only");
            const std::string rank = RankKey(*mode);
            const long long count = Checked(redis.Command(rank, {"ZCARD", rank})).Integer();
            // A limitLast of 0 means no limit was asked for, which is accepted only while the
            // table is small enough.
            if (limitLast == 0 && static_cast<std::size_t>(count) > _limits.MaxRowsWithoutLimit)
                throw ApiError(413, "the " + mode->Name + " table has " + std::to_string(count) +
                                        " rows; ask for at most " +
                                        std::to_string(_limits.MaxRowsWithoutLimit) +
                                        " with limitLast");
            const std::size_t wanted =
                limitLast == 0 ? static_cast<std::size_t>(count)
                               : std::min<std::size_t>(limitLast, static_cast<std::size_t>(count));
            // Must return before the range is built: `wanted` is unsigned, so wanted - 1 would
            // wrap round for an empty table.
            if (wanted == 0) return {{"children", children}};
            // The last rows in ascending order are the highest values, so they are read from the
            // top. The end index is inclusive: 10 wanted rows are 0 to 9.
            RedisReply top = Checked(redis.Command(
                rank, {"ZREVRANGE", rank, "0", std::to_string(wanted - 1), "WITHSCORES"}));
            std::vector<std::pair<std::string, long long>> ranked;
            for (std::size_t i = 0; i + 1 < top.Size(); i += 2)
                ranked.emplace_back(std::string(RedisReply::TextOf(top.At(i))),
                                    std::stoll(std::string(RedisReply::TextOf(top.At(i + 1)))));
            std::vector<json> rows = LoadRows(redis, *mode, ranked);
            // Best first from Redis; the database's order is ascending.
            for (std::size_t i = rows.size(); i-- > 0;)
                children.push_back({{"key", ranked[i].first}, {"value", std::move(rows[i])}});
            return {{"children", children}};
        }
    }
    if (!parsed.IsRoot() && segments[0] == SavesCollection) {
        CheckOwnSave(parsed, me, false);
        json node = ReadSave(redis, me, parsed);
        // A path with nothing stored has no "value" in the answer, and is passed on as a null
        // pointer. The pointer refers into `node`, which must stay alive during the loop.
        const json* value = node.contains("value") ? &node["value"] : nullptr;
        for (auto& child :
             engine::CloudTree::OrderedChildren(value, fieldPath.Segments(), limitLast))
            children.push_back({{"key", child.Key}, {"value", std::move(child.Value)}});
        return {{"children", children}};
    }
    throw ApiError(400, "children can be read from a rating table or the player's own save copy");
}

// Gives the best rows, the table's size and the player's own standing. The script takes the
// ranking, rank and count in one step, so they describe the same moment; the rows' other fields
// are loaded afterwards.
json CloudStore::Rating(RedisClient& redis, const std::string& me, std::string_view modeName,
                        std::size_t top) const {
    const RatingMode* mode = FindMode(modeName);
    if (!mode)
        throw ApiError(404, "there is no rating table named " + engine::CloudPath::Quote(modeName));
    RedisReply standing =
        Checked(Eval(redis, CloudScripts::Standing, {RankKey(*mode)}, {me, std::to_string(top)}));
    const redisReply* list = standing.At(0);
    std::vector<std::pair<std::string, long long>> ranked;
    for (std::size_t i = 0; i + 1 < list->elements; i += 2)
        ranked.emplace_back(std::string(RedisReply::TextOf(list->element[i])),
                            std::stoll(std::string(RedisReply::TextOf(list->element[i + 1]))));
    std::vector<json> rows = LoadRows(redis, *mode, ranked);
    json answer{{"count", standing.At(3)->integer}, {"top", json::array()}, {"player", nullptr}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]["id"] = ranked[i].first;
        // The list is best first, so the position gives the rank. Equal values get different
        // ranks, in the same order that decides the player's own rank.
        rows[i]["rank"] = i + 1;
        answer["top"].push_back(std::move(rows[i]));
    }
    // Redis counts ranks from 0 and the script sends -1 for a player without a value. Rank 0 is
    // shown as 1, and with -1 "player" stays null.
    if (standing.At(1)->integer >= 0)
        answer["player"] = {{"rank", standing.At(1)->integer + 1},
                            {"value", std::stoll(std::string(RedisReply::TextOf(standing.At(2))))}};
    return answer;
}

}  // namespace server
