/*
 * Connects to one SQLite file and runs or compiles SQL on it, reporting failure as text and
 * success as an empty string. Open has to succeed first, because the other calls use the handle it
 * sets. Describe reads SQLite's latest message for that handle, so each failure is described
 * before another call can replace it.
 */
#include "engine/storage/SqliteConnection.h"

#include <system_error>
#include <vector>

namespace engine {
namespace {
constexpr int BusyTimeoutMs = 2000;
}

SqliteConnection::~SqliteConnection() {
    // With statements still unfinalized, close_v2 delays the release until the last one is gone; a
    // null handle is a no-op.
    sqlite3_close_v2(_db);
}

std::string SqliteConnection::Open(const std::filesystem::path& path) {
    _path = path;
    const std::string name = path.string();
    std::error_code ec;
    // A bare file name has no parent, and creating an empty path would report an error.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return name + ": cannot create its folder: " + ec.message();
    }
    // An absent file passes, since SQLITE_OPEN_CREATE makes it below.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        return name + ": not a regular file";

    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Even a failed open normally leaves a handle, which supplies the message here and is closed
    // by the destructor.
    if (sqlite3_open_v2(name.c_str(), &_db, flags, nullptr) != SQLITE_OK)
        return Describe("cannot open");
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BusyTimeoutMs);

    // The first read of the schema is where a foreign file shows; nothing is written before it.
    if (sqlite3_exec(_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return Describe("not a usable SQLite database");

    // A rollback journal keeps the store one file; with FULL sync each commit is on disk
    // before it returns, so a crash mid-write leaves the previous value.
    if (auto error = Exec("PRAGMA journal_mode=DELETE"); !error.empty()) return error;
    if (auto error = Exec("PRAGMA synchronous=FULL"); !error.empty()) return error;
    return {};
}

std::string SqliteConnection::EnsureTable(std::string_view table, std::string_view createSql,
                                          std::initializer_list<std::string_view> columns) {
    SqliteStatement info;
    if (auto error = Prepare("SELECT name, pk FROM pragma_table_info(?1)", info); !error.empty())
        return error;
    if (!info.BindText(1, table)) return Describe("cannot bind");

    std::vector<std::string> found;
    bool keyIsFirstColumnOnly = true;
    int step = SQLITE_ROW;
    while ((step = info.Step()) == SQLITE_ROW) {
        const bool isKey = info.ColumnInt(1) != 0;
        // The key flag must be set exactly while found is empty, that is, for the first column.
        // Key values 1, 0 pass; 0, 1 fails on both columns, and a composite key 1, 2 fails on the
        // second.
        if (isKey != found.empty()) keyIsFirstColumnOnly = false;
        found.emplace_back(info.ColumnBytes(0));
    }
    if (step != SQLITE_DONE) return Describe("cannot read the table layout");
    info.Reset();

    if (found.empty()) return Exec(createSql);

    // Comparing the counts first keeps found[i++] in range; names must then match in order.
    bool sameColumns = found.size() == columns.size() && keyIsFirstColumnOnly;
    std::size_t i = 0;
    for (std::string_view expected : columns) {
        if (!sameColumns) break;
        sameColumns = found[i++] == expected;
    }
    if (sameColumns) return {};

    std::string message =
        _path.string() + ": table \"" + std::string(table) + "\" has an unexpected shape (columns:";
    for (const auto& column : found) message += " " + column;
    return message + ")";
}

std::string SqliteConnection::Prepare(std::string_view sql, SqliteStatement& out) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(_db, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) return Describe("cannot compile \"" + std::string(sql) + "\"");
    // Assigned only on success, so a failed compile leaves the statement already in out untouched.
    out = SqliteStatement(statement);
    return {};
}

std::string SqliteConnection::Exec(std::string_view sql) {
    // sqlite3_exec needs terminated text, which a view does not promise.
    const std::string text(sql);
    if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Describe("\"" + text + "\" failed");
    return {};
}

std::string SqliteConnection::Describe(std::string_view what) const {
    std::string message = _path.string() + ": " + std::string(what);
    if (_db != nullptr) message += std::string(": ") + sqlite3_errmsg(_db);
    return message;
}

}  // namespace engine
