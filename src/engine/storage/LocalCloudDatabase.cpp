/*
 * Serves the path-addressed JSON tree from a local SQLite file, with one row for each top-level
 * child of the root. The first segment of a path picks the row and the remaining ones are followed
 * inside its parsed JSON, so "users/abc/save" loads the row "users" and then walks "abc" and
 * "save". Requests check the offline flag, then the path, then go through Read or Write. Changes
 * run in a transaction, and the answer is delivered before the request returns.
 */
#include "engine/storage/LocalCloudDatabase.h"

#include <utility>

#include "engine/json/OutsideJson.h"
#include "engine/storage/CloudTree.h"
#include "engine/storage/StoragePaths.h"

namespace engine {
namespace {
using nlohmann::json;

constexpr const char* OfflineMessage = "cloud database is offline";

// The result is complete before this is called, and the statements used for it are already
// released, so a callback may start another request on the same database.
template <class Result, class Callback>
void Deliver(const Callback& done, Result result) {
    if (done) done(std::move(result));
}
}  // namespace

std::optional<std::filesystem::path> LocalCloudDatabase::DefaultPath() {
    auto folder = StoragePaths::DataFolder();
    if (!folder) return std::nullopt;
    return *folder / "cloud.sqlite";
}

// Each step runs only if the ones before it gave no error, and the statements come last because
// they compile only once the table exists. Every refusal is a plain failure, never damage.
OpenResult<LocalCloudDatabase> LocalCloudDatabase::Open(const std::filesystem::path& path) {
    std::unique_ptr<LocalCloudDatabase> db(new LocalCloudDatabase());
    std::string error = db->_connection.Open(path);
    if (error.empty()) {
        error = db->_connection.EnsureTable(
            "documents",
            "CREATE TABLE documents (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)",
            {"name", "value"});
    }
    if (error.empty()) error = db->Prepare();
    if (!error.empty()) return OpenResult<LocalCloudDatabase>::Failure(std::move(error));
    // No key to tell a foreign journal by: the rollback is taken as crash recovery.
    db->_connection.DiscardJournalCopies();
    return {std::move(db), {}, false};
}

OpenResult<LocalCloudDatabase> LocalCloudDatabase::OpenDefault() {
    auto path = DefaultPath();
    if (!path)
        return OpenResult<LocalCloudDatabase>::Failure(
            "cloud.sqlite: no data folder (neither XDG_DATA_HOME nor HOME is an absolute path)");
    return Open(*path);
}

std::string LocalCloudDatabase::Prepare() {
    const std::pair<const char*, SqliteStatement*> statements[] = {
        {"SELECT value FROM documents WHERE name = ?1", &_select},
        {"SELECT name, value FROM documents", &_selectAll},
        {"INSERT INTO documents (name, value) VALUES (?1, ?2) "
         "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
         &_upsert},
        {"DELETE FROM documents WHERE name = ?1", &_delete},
        {"DELETE FROM documents", &_deleteAll},
        {"BEGIN IMMEDIATE", &_begin},
        {"COMMIT", &_commit},
        {"ROLLBACK", &_rollback},
    };
    for (const auto& [sql, statement] : statements) {
        if (auto error = _connection.Prepare(sql, *statement); !error.empty()) return error;
    }
    return {};
}

void LocalCloudDatabase::Get(std::string_view path, CloudCallback done) {
    // Comes before the path is parsed, so an offline database gives this answer even for a bad
    // path, and the file is not touched.
    if (_offline) return Deliver(done, CloudResult::Failure(OfflineMessage));
    const CloudPath parsed = CloudPath::Parse(path);
    if (!parsed.IsValid()) return Deliver(done, CloudResult::Failure(parsed.Error()));
    Deliver(done, Read(parsed));
}

void LocalCloudDatabase::Set(std::string_view path, const json& value, CloudCallback done) {
    if (_offline) return Deliver(done, CloudResult::Failure(OfflineMessage));
    const CloudPath parsed = CloudPath::Parse(path);
    if (!parsed.IsValid()) return Deliver(done, CloudResult::Failure(parsed.Error()));
    // Checked before the value is copied, as the copy recurses. Documents are read back under
    // the same bound: a deeper one could never be read again.
    const std::size_t levelsAbove = parsed.Segments().size();
    // The first segment is the row's name and adds no level to the stored document, hence the + 1.
    // For "users/abc/save" there are 3 segments, so the value may have MaxDepth - 2 levels; the
    // objects for "users" and "abc" make up the other two. The first test keeps the unsigned
    // subtraction from wrapping on very long paths.
    if (levelsAbove > OutsideJson::MaxDepth + 1 ||
        !OutsideJson::WithinDepth(value, OutsideJson::MaxDepth + 1 - levelsAbove))
        return Deliver(done,
                       CloudResult::Failure("cannot store at " + CloudPath::Quote(parsed.Text()) +
                                            ": nested deeper than " +
                                            std::to_string(OutsideJson::MaxDepth) + " levels"));
    Deliver(done, Write(parsed, value));
}

void LocalCloudDatabase::Remove(std::string_view path, CloudCallback done) {
    if (_offline) return Deliver(done, CloudResult::Failure(OfflineMessage));
    const CloudPath parsed = CloudPath::Parse(path);
    if (!parsed.IsValid()) return Deliver(done, CloudResult::Failure(parsed.Error()));
    // Removal is a write of null, so it shares the transaction and the pruning of emptied parents
    // with Set. Null adds no nesting, so no depth check is needed.
    Deliver(done, Write(parsed, nullptr));
}

void LocalCloudDatabase::GetChildrenOrderedBy(std::string_view path, std::string_view field,
                                              std::size_t limitLast, CloudChildrenCallback done) {
    if (_offline) return Deliver(done, CloudChildrenResult::Failure(OfflineMessage));
    const CloudPath parsed = CloudPath::Parse(path);
    if (!parsed.IsValid()) return Deliver(done, CloudChildrenResult::Failure(parsed.Error()));
    // An empty field parses to a path with no segments, which orders the children by their own
    // values.
    const CloudPath fieldPath = CloudPath::Parse(field);
    if (!fieldPath.IsValid())
        return Deliver(done, CloudChildrenResult::Failure("ordering field: " + fieldPath.Error()));

    CloudResult node = Read(parsed);
    if (!node.Ok) return Deliver(done, CloudChildrenResult::Failure(std::move(node.Error)));
    // Points into node, which therefore has to outlive the OrderedChildren call. Null stands for
    // nothing stored and gives an empty list, not an error.
    const json* value = node.Value ? &*node.Value : nullptr;
    Deliver(done, CloudChildrenResult::Success(
                      CloudTree::OrderedChildren(value, fieldPath.Segments(), limitLast)));
}

CloudResult LocalCloudDatabase::Read(const CloudPath& path) {
    if (path.IsRoot()) return LoadRoot();
    const auto& segments = path.Segments();
    CloudResult document = LoadDocument(segments.front());
    // A failure and a missing row both end here; the missing row is a success without a value.
    if (!document.Ok || !document.Value) return document;
    const json* node = CloudTree::Find(*document.Value, CloudTree::Segments(segments).subspan(1));
    if (node == nullptr) return CloudResult::Success();
    // Copies the subtree, as the document it points into is destroyed on return.
    return CloudResult::Success(*node);
}

CloudResult LocalCloudDatabase::Write(const CloudPath& path, json value) {
    // Normalising can empty a value: {"a":{"b":null}} loses "b", then "a", and becomes an absent
    // node. It is turned into null next, so storing such a value is the same as removing the path.
    if (auto error = CloudTree::Normalize(value, path.Text()); !error.empty())
        return CloudResult::Failure(std::move(error));
    if (CloudTree::IsAbsent(value)) value = nullptr;

    if (path.IsRoot()) return WriteRoot(value);
    return WriteInDocument(path, std::move(value));
}

CloudResult LocalCloudDatabase::WriteRoot(const json& value) {
    // Each member of the root becomes a row of its own, so a number, string or array has no place
    // to go.
    if (!value.is_null() && !value.is_object())
        return CloudResult::Failure("the root can only hold an object");
    // Clears all rows and then writes the new ones. If the third document cannot be stored, the
    // rollback brings back the old rows, including those already deleted. A null value stops after
    // the clearing, and an empty table reads back as nothing stored.
    return InTransaction([&]() -> std::string {
        SqliteStatementUse use(_deleteAll);
        if (_deleteAll.Step() != SQLITE_DONE) return _connection.Describe("cannot clear");
        if (value.is_null()) return {};
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (auto error = StoreDocument(it.key(), it.value()); !error.empty()) return error;
        }
        return {};
    });
}

CloudResult LocalCloudDatabase::WriteInDocument(const CloudPath& path, json value) {
    const auto& segments = path.Segments();
    const std::string& name = segments.front();
    // The body moves value out of the enclosing call, so it may run only once. Loading happens
    // inside the transaction, where the write lock is already held: no other connection can change
    // the document between the read and the store.
    return InTransaction([&]() -> std::string {
        json document;
        // Replacing a whole document needs no read, so it also mends one that is unreadable.
        if (segments.size() > 1) {
            CloudResult current = LoadDocument(name);
            if (!current.Ok) return current.Error;
            if (current.Value) document = std::move(*current.Value);
        }
        CloudTree::Assign(document, CloudTree::Segments(segments).subspan(1), std::move(value));
        // A document left without content loses its row. If "abc" was the only child of "users",
        // removing "users/abc" deletes the row "users" too.
        if (CloudTree::IsAbsent(document)) return DeleteDocument(name);
        return StoreDocument(name, document);
    });
}

// Runs body between BEGIN IMMEDIATE and COMMIT; an empty string from body means success and any
// text means roll back. Calls must not be nested, as SQLite refuses a BEGIN inside an open
// transaction.
template <class Body>
CloudResult LocalCloudDatabase::InTransaction(Body body) {
    {
        SqliteStatementUse use(_begin);
        if (_begin.Step() != SQLITE_DONE)
            return CloudResult::Failure(_connection.Describe("cannot begin a write"));
    }
    // Body has to report trouble by its return value: an exception would leave this function
    // without reaching the rollback.
    std::string error = body();
    if (error.empty()) {
        SqliteStatementUse use(_commit);
        if (_commit.Step() == SQLITE_DONE) return CloudResult::Success();
        error = _connection.Describe("cannot commit a write");
    }
    // Reached when body or the commit failed. The error text was taken beforehand, because the
    // rollback replaces the connection's own message, and the caller needs the first cause.
    SqliteStatementUse use(_rollback);
    _rollback.Step();
    return CloudResult::Failure(std::move(error));
}

CloudResult LocalCloudDatabase::LoadRoot() {
    SqliteStatementUse use(_selectAll);
    json root = json::object();
    int step = SQLITE_ROW;
    while ((step = _selectAll.Step()) == SQLITE_ROW) {
        const std::string name(_selectAll.ColumnBytes(0));
        CloudResult document = ParseDocument(name, _selectAll.ColumnBytes(1));
        // One unreadable document fails the whole read, so the caller never takes a partial tree
        // for the complete one.
        if (!document.Ok) return document;
        root[name] = std::move(*document.Value);
    }
    if (step != SQLITE_DONE) return CloudResult::Failure(_connection.Describe("cannot read"));
    // An empty object does not exist by the database's rules, so an empty table gives no value
    // instead of {}.
    if (root.empty()) return CloudResult::Success();
    return CloudResult::Success(std::move(root));
}

CloudResult LocalCloudDatabase::LoadDocument(const std::string& name) {
    SqliteStatementUse use(_select);
    if (!_select.BindText(1, name))
        return CloudResult::Failure(_connection.Describe("cannot bind"));
    const int step = _select.Step();
    // No row is a success without a value. WriteInDocument relies on this difference: it starts a
    // new document when there is none, but gives up when an existing one cannot be read.
    if (step == SQLITE_DONE) return CloudResult::Success();
    if (step != SQLITE_ROW)
        return CloudResult::Failure(_connection.Describe("cannot read " + CloudPath::Quote(name)));
    return ParseDocument(name, _select.ColumnBytes(0));
}

// The text may point into the current row, so callers parse it before they step or release their
// statement. The error names the file and the document, which is enough to find the bad row.
CloudResult LocalCloudDatabase::ParseDocument(const std::string& name, std::string_view text) {
    OutsideJson::Result document = OutsideJson::Parse(text);
    if (!document.Ok())
        return CloudResult::Failure(_connection.Path().string() + ": document " +
                                    CloudPath::Quote(name) + " is not valid JSON (" +
                                    document.Error + ")");
    return CloudResult::Success(std::move(document.Value));
}

std::string LocalCloudDatabase::StoreDocument(const std::string& name, const json& document) {
    std::string text;
    // Turned into an error string so that the surrounding transaction is rolled back in the normal
    // way.
    try {
        text = document.dump();
    } catch (const json::exception&) {
        // The only failure of dump: a string that is not UTF-8.
        return "cannot store " + CloudPath::Quote(name) + ": it holds text that is not UTF-8";
    }
    SqliteStatementUse use(_upsert);
    if (!_upsert.BindText(1, name) || !_upsert.BindText(2, text))
        return _connection.Describe("cannot bind");
    if (_upsert.Step() != SQLITE_DONE)
        return _connection.Describe("cannot write " + CloudPath::Quote(name));
    return {};
}

// Deleting a name that has no row succeeds, so removing something never stored is not an error.
std::string LocalCloudDatabase::DeleteDocument(const std::string& name) {
    SqliteStatementUse use(_delete);
    if (!_delete.BindText(1, name)) return _connection.Describe("cannot bind");
    if (_delete.Step() != SQLITE_DONE)
        return _connection.Describe("cannot delete " + CloudPath::Quote(name));
    return {};
}

}  // namespace engine
