#pragma once
// The device's key-value preference store: opaque string values under string keys, kept in
// one SQLite file; every write is its own durable transaction.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/OpenResult.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

class KeyValueStore {
  public:
    enum class Expect {
        AnyFile,     // a missing or empty file becomes a new store
        DataStored,  // something was stored here before: missing, empty or tableless is damage
    };
    struct Row {
        std::string Key;
        std::string Value;
    };
    struct Salvaged {
        std::vector<Row> Rows;
        std::string Error;  // why the reading stopped early; the rows before it are kept
    };

    // <data folder>/prefs.sqlite; empty when no data folder can be found.
    static std::optional<std::filesystem::path> DefaultPath();
    // A file that is not a database, or whose table has another shape, is refused and left
    // as it was; one that fails SQLite's integrity check is refused as damaged. Nothing is
    // written before these checks pass.
    static OpenResult<KeyValueStore> Open(const std::filesystem::path& path,
                                          Expect expect = Expect::AnyFile);
    static OpenResult<KeyValueStore> OpenDefault();
    // Every row a damaged store still yields, read without its index and without writing.
    static Salvaged Salvage(const std::filesystem::path& path);

    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Keys and values are byte strings (NUL included). A failed call logs an error, sets
    // LastError and returns false or the default; a successful one clears LastError.
    bool HasKey(std::string_view key);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Sorted by bytes; for tools, not for per-frame use.
    std::vector<std::string> Keys();

    const std::string& LastError() const { return _lastError; }
    const std::filesystem::path& Path() const { return _connection.Path(); }
    // The store and journal as they were before SQLite rolled that journal back on opening.
    const std::vector<std::filesystem::path>& JournalCopies() const {
        return _connection.JournalCopies();
    }
    void DiscardJournalCopies() { _connection.DiscardJournalCopies(); }
    std::string RollbackNote() const { return _connection.RollbackNote(); }

  private:
    KeyValueStore() = default;
    std::string Prepare();
    bool Succeed();
    bool FailWith(std::string_view what);
    bool RunWrite(SqliteStatement& statement, std::string_view what);

    // Declared first so that the statements are finalised before it closes.
    SqliteConnection _connection;
    SqliteStatement _select;
    SqliteStatement _exists;
    SqliteStatement _upsert;
    SqliteStatement _delete;
    SqliteStatement _deleteAll;
    SqliteStatement _keys;
    std::string _lastError;
};

}  // namespace engine
