#pragma once
// One SQLite connection to one file, opened durable (rollback journal, synchronous=FULL) and
// refusing files that are not databases without writing to them.
#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/storage/SqliteStatement.h"

namespace engine {

class SqliteConnection {
  public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Creates the file and its folders when absent. Empty on success, else the reason.
    std::string Open(const std::filesystem::path& path);

    // Creates the table from `createSql` when absent; a table of that name whose columns are not
    // exactly `columns` (the first being the only primary key) is an error, left untouched.
    std::string EnsureTable(std::string_view table, std::string_view createSql,
                            std::initializer_list<std::string_view> columns);

    // Compiles once, for statements kept for the connection's life.
    std::string Prepare(std::string_view sql, SqliteStatement& out);
    std::string Exec(std::string_view sql);

    // "<file>: <what>: <sqlite's message>", for errors of the last call.
    std::string Describe(std::string_view what) const;
    const std::filesystem::path& Path() const { return _path; }

  private:
    sqlite3* _db = nullptr;
    std::filesystem::path _path;
};

}  // namespace engine
