#pragma once
// A prepared SQLite statement, compiled once and reused; binds values by parameter index.
#include <sqlite3.h>

#include <cstdint>
#include <string_view>

namespace engine {

class SqliteStatement {
  public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : _statement(statement) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Indices start at 1. Both copy the bytes, so the caller's buffer may go away at once.
    bool BindText(int index, std::string_view text);
    bool BindBlob(int index, std::string_view bytes);
    bool BindInt(int index, std::int64_t value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // The bytes of a column of the current row; valid until the next Step or Reset.
    std::string_view ColumnBytes(int column) const;
    std::int64_t ColumnInt(int column) const;

    // Ends the use: a statement left mid-result would keep its transaction open.
    void Reset();

  private:
    sqlite3_stmt* _statement = nullptr;
};

// Resets a statement when the scope of one use ends, on every return path.
class SqliteStatementUse {
  public:
    explicit SqliteStatementUse(SqliteStatement& statement) : _statement(statement) {}
    ~SqliteStatementUse() { _statement.Reset(); }
    SqliteStatementUse(const SqliteStatementUse&) = delete;
    SqliteStatementUse& operator=(const SqliteStatementUse&) = delete;

  private:
    SqliteStatement& _statement;
};

}  // namespace engine
