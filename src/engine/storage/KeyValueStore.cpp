/*
 * Keeps string values under string keys in one SQLite table, through statements compiled once at
 * opening and reused by the calls. Opening runs its checks in a fixed order, from the bare file to
 * the table, so that a store that should hold data is never quietly replaced by a new one.
 * Afterwards each call binds, steps and ends in Succeed or FailWith, which keep the last error in
 * step with the latest outcome. Salvage stands apart: it reads through a connection of its own.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/storage/StoragePaths.h"

namespace engine {

std::optional<std::filesystem::path> KeyValueStore::DefaultPath() {
    auto folder = StoragePaths::DataFolder();
    if (!folder) return std::nullopt;
    return *folder / "prefs.sqlite";
}

namespace {
constexpr std::string_view Table = "prefs";
}

OpenResult<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& path, Expect expect) {
    const bool stored = expect == Expect::DataStored;
    std::error_code ec;
    // Has to come before the connection opens, since opening may create the file and hide that it
    // was missing.
    if (stored && !std::filesystem::exists(path, ec))
        return OpenResult<KeyValueStore>::Damage(path.string() + ": the store is missing");
    // SQLite takes a 0-byte file for a valid new database, so the integrity check below would not
    // notice the loss. The size is asked of regular files only, as it has no portable meaning for
    // others.
    if (stored && std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) == 0)
        return OpenResult<KeyValueStore>::Damage(path.string() + ": the store is empty (0 bytes)");

    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    // Adds the rollback note while the store still exists; it is destroyed when Open returns
    // without handing it over.
    const auto refuse = [&store](bool damaged, std::string message) {
        message += store->_connection.RollbackNote();
        return damaged ? OpenResult<KeyValueStore>::Damage(std::move(message))
                       : OpenResult<KeyValueStore>::Failure(std::move(message));
    };
    std::string error = store->_connection.Open(path);
    // The same open error counts as damage when data was expected here, and as a plain failure
    // otherwise.
    if (!error.empty()) return refuse(stored, std::move(error));
    if (std::string problems = store->_connection.IntegrityProblems(); !problems.empty())
        return refuse(true,
                      path.string() + ": damaged (SQLite's integrity check: " + problems + ")");
    // Must run before EnsureTable, which is given the SQL to create the table: a store that lost
    // its table would then pass for one with no keys.
    if (stored) {
        const bool hasTable = store->_connection.HasTable(Table, error);
        // A false answer proves the table is missing only if the lookup itself worked; a lookup
        // error falls through to the plain failure below.
        if (error.empty() && !hasTable)
            return refuse(true, path.string() + ": the store holds no \"prefs\" table");
    }
    if (error.empty()) {
        error = store->_connection.EnsureTable(
            "prefs", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)",
            {"key", "value"});
    }
    if (error.empty()) error = store->Prepare();
    if (!error.empty()) return refuse(false, std::move(error));
    return {std::move(store), {}, false};
}

OpenResult<KeyValueStore> KeyValueStore::OpenDefault() {
    auto path = DefaultPath();
    if (!path)
        return OpenResult<KeyValueStore>::Failure(
            "prefs.sqlite: no data folder (neither XDG_DATA_HOME nor HOME is an absolute path)");
    return Open(*path);
}

KeyValueStore::Salvaged KeyValueStore::Salvage(const std::filesystem::path& path) {
    Salvaged salvaged;
    SqliteConnection connection;
    if (salvaged.Error = connection.OpenReadOnly(path); !salvaged.Error.empty()) return salvaged;
    SqliteStatement rows;
    // NOT INDEXED: a damaged key index must not hide rows that the table itself still holds.
    if (salvaged.Error = connection.Prepare("SELECT key, value FROM prefs NOT INDEXED", rows);
        !salvaged.Error.empty())
        return salvaged;
    int step = SQLITE_ROW;
    // Each row is copied out before the next step, because SQLite reuses the column memory. If row
    // 4 cannot be read, the first three are returned together with the error.
    while ((step = rows.Step()) == SQLITE_ROW)
        salvaged.Rows.push_back(
            {std::string(rows.ColumnBytes(0)), std::string(rows.ColumnBytes(1))});
    if (step != SQLITE_DONE) salvaged.Error = connection.Describe("reading stopped");
    return salvaged;
}

// Needs the table to exist, as SQLite resolves table and column names when it compiles a
// statement. Stops at the first statement that fails, and Open then refuses the store.
std::string KeyValueStore::Prepare() {
    const std::pair<const char*, SqliteStatement*> statements[] = {
        {"SELECT value FROM prefs WHERE key = ?1", &_select},
        {"SELECT 1 FROM prefs WHERE key = ?1", &_exists},
        {"INSERT INTO prefs (key, value) VALUES (?1, ?2) "
         "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
         &_upsert},
        {"DELETE FROM prefs WHERE key = ?1", &_delete},
        {"DELETE FROM prefs", &_deleteAll},
        {"SELECT key FROM prefs ORDER BY key", &_keys},
    };
    for (const auto& [sql, statement] : statements) {
        if (auto error = _connection.Prepare(sql, *statement); !error.empty()) return error;
    }
    return {};
}

bool KeyValueStore::Succeed() {
    _lastError.clear();
    return true;
}

// Returns false so that callers can return it directly. A success in between clears the remembered
// text, so the same error is logged again if it comes back.
bool KeyValueStore::FailWith(std::string_view what) {
    std::string error = _connection.Describe(what);
    // A store that keeps failing (a full disk) is retried: one line until something changes.
    if (error != _lastError) Log::Error(error);
    _lastError = std::move(error);
    return false;
}

bool KeyValueStore::HasKey(std::string_view key) {
    SqliteStatementUse use(_exists);
    if (!_exists.BindText(1, key)) return FailWith("cannot bind a key");
    const int step = _exists.Step();
    // Both a row and no row are answers; any other code is a failure. Since false can mean either
    // "absent" or "failed", LastError tells them apart.
    if (step != SQLITE_ROW && step != SQLITE_DONE) return FailWith("cannot look up a key");
    Succeed();
    return step == SQLITE_ROW;
}

// The default is returned for a missing key and for a failed read alike; only the failed read
// leaves LastError set. A stored empty string is a row and comes back as empty, not as the
// default.
std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    SqliteStatementUse use(_select);
    if (!_select.BindText(1, key)) {
        FailWith("cannot bind a key");
        return std::string(defaultValue);
    }
    const int step = _select.Step();
    if (step == SQLITE_ROW) {
        Succeed();
        return std::string(_select.ColumnBytes(0));
    }
    if (step == SQLITE_DONE)
        Succeed();
    else
        FailWith("cannot read a key");
    return std::string(defaultValue);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    SqliteStatementUse use(_upsert);
    if (!_upsert.BindText(1, key) || !_upsert.BindBlob(2, value))
        return FailWith("cannot bind a key or value");
    return RunWrite(_upsert, "cannot write a key");
}

// Deleting a key that is not stored also succeeds, as SQLite finishes the statement normally with
// no rows changed.
bool KeyValueStore::DeleteKey(std::string_view key) {
    SqliteStatementUse use(_delete);
    if (!_delete.BindText(1, key)) return FailWith("cannot bind a key");
    return RunWrite(_delete, "cannot delete a key");
}

bool KeyValueStore::DeleteAll() {
    SqliteStatementUse use(_deleteAll);
    return RunWrite(_deleteAll, "cannot delete all keys");
}

bool KeyValueStore::RunWrite(SqliteStatement& statement, std::string_view what) {
    // Autocommit: the single statement is the whole transaction.
    if (statement.Step() != SQLITE_DONE) return FailWith(what);
    return Succeed();
}

std::vector<std::string> KeyValueStore::Keys() {
    SqliteStatementUse use(_keys);
    std::vector<std::string> keys;
    int step = SQLITE_ROW;
    while ((step = _keys.Step()) == SQLITE_ROW) keys.emplace_back(_keys.ColumnBytes(0));
    if (step != SQLITE_DONE) {
        FailWith("cannot list keys");
        keys.clear();  // a partial list would read as "these are all"
        return keys;
    }
    Succeed();
    return keys;
}

}  // namespace engine
