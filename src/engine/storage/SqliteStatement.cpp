/*
 * Owns one prepared statement and carries it through repeated uses: bind, Step while rows come,
 * read columns, then Reset before binding again. Moving hands the statement over and leaves the
 * source null, so it is finalized once.
 */
#include "engine/storage/SqliteStatement.h"

#include <utility>

namespace engine {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this check a self-move would finalize the statement and then keep the dead pointer.
    if (this != &other) {
        sqlite3_finalize(_statement);
        _statement = std::exchange(other._statement, nullptr);
    }
    return *this;
}

bool SqliteStatement::BindText(int index, std::string_view text) {
    // A null pointer would bind NULL rather than an empty text.
    const char* data = text.empty() ? "" : text.data();
    return sqlite3_bind_text64(_statement, index, data, text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

bool SqliteStatement::BindBlob(int index, std::string_view bytes) {
    // An empty view may hold a null pointer, which would bind NULL; a zero-length blob keeps the
    // value an empty blob.
    if (bytes.empty()) return sqlite3_bind_zeroblob(_statement, index, 0) == SQLITE_OK;
    return sqlite3_bind_blob64(_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

bool SqliteStatement::BindInt(int index, std::int64_t value) {
    return sqlite3_bind_int64(_statement, index, value) == SQLITE_OK;
}

int SqliteStatement::Step() {
    return sqlite3_step(_statement);
}

std::string_view SqliteStatement::ColumnBytes(int column) const {
    // Blob first, then the length: asking in this order never converts the value.
    const void* data = sqlite3_column_blob(_statement, column);
    const int size = sqlite3_column_bytes(_statement, column);
    // NULL and an empty value both come back as an empty view.
    if (data == nullptr || size <= 0) return {};
    return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(_statement, column);
}

void SqliteStatement::Reset() {
    if (_statement == nullptr) return;
    sqlite3_reset(_statement);
    // sqlite3_reset keeps old bindings; clearing them makes a parameter left unbound next time
    // NULL instead of a stale value.
    sqlite3_clear_bindings(_statement);
}

}  // namespace engine
