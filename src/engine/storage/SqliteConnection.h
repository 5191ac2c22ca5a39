#pragma once
// One SQLite connection to one file, opened durable (rollback journal, synchronous=FULL) and
// refusing files that are not databases without writing to them.
#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SqliteStatement.h"

namespace engine {

class SqliteConnection {
  public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Creates the file and its folders when absent. Empty on success, else the reason. A hot
    // journal beside the file is rolled back by SQLite on the first read, so the file and the
    // journal are first copied aside (JournalCopies) for whoever finds the store is not theirs.
    std::string Open(const std::filesystem::path& path);
    // Reads an existing file and never writes to it nor to a journal beside it.
    std::string OpenReadOnly(const std::filesystem::path& path);

    // Empty when SQLite's integrity check passes, else its first findings (or why it failed).
    std::string IntegrityProblems();
    // False with `error` set when the schema cannot be read.
    bool HasTable(std::string_view table, std::string& error);

    const std::vector<std::filesystem::path>& JournalCopies() const { return _journalCopies; }
    // What the rollback did and where the copies are, to end a message with; empty without one.
    std::string RollbackNote() const;
    // Once the store is known to be the right one, the rollback was only crash recovery.
    void DiscardJournalCopies();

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
    std::string OpenWith(const std::filesystem::path& path, int flags);
    std::string KeepHotJournal();

    sqlite3* _db = nullptr;
    std::filesystem::path _path;
    std::vector<std::filesystem::path> _journalCopies;
};

}  // namespace engine
