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
    // <data folder>/prefs.sqlite; empty when no data folder can be found.
    static std::optional<std::filesystem::path> DefaultPath();
    // A file that is not a database, or whose table has another shape, is refused and left
    // as it was.
    static OpenResult<KeyValueStore> Open(const std::filesystem::path& path);
    static OpenResult<KeyValueStore> OpenDefault();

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
