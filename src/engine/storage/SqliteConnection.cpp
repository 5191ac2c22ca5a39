#include "engine/storage/SqliteConnection.h"

#include <array>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/storage/KeptFiles.h"

namespace engine {
namespace {
constexpr int BusyTimeoutMs = 2000;
constexpr int IntegrityFindings = 4;
// The first bytes of a rollback journal that still holds pages to restore.
constexpr std::array<unsigned char, 8> JournalMagic = {0xd9, 0xd5, 0x05, 0xf9,
                                                       0x20, 0xa1, 0x63, 0xd7};

bool IsHotJournal(const std::filesystem::path& journal) {
    std::ifstream in(journal, std::ios::binary);
    std::array<char, JournalMagic.size()> head{};
    if (!in.read(head.data(), head.size())) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (static_cast<unsigned char>(head[i]) != JournalMagic[i]) return false;
    return true;
}
}  // namespace

SqliteConnection::~SqliteConnection() {
    // With statements still unfinalized, close_v2 delays the release until the last one is gone; a
    // null handle is a no-op.
    sqlite3_close_v2(_db);
}

std::string SqliteConnection::Open(const std::filesystem::path& path) {
    _path = path;
    const std::string name = path.string();
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return name + ": cannot create its folder: " + ec.message();
    }
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
        return name + ": not a regular file";
    if (auto error = KeepHotJournal(); !error.empty()) return error;
    if (auto error = OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE); !error.empty())
        return error;

    // A rollback journal keeps the store one file; with FULL sync each commit is on disk
    // before it returns, so a crash mid-write leaves the previous value.
    if (auto error = Exec("PRAGMA journal_mode=DELETE"); !error.empty()) return error;
    if (auto error = Exec("PRAGMA synchronous=FULL"); !error.empty()) return error;
    return {};
}

std::string SqliteConnection::OpenReadOnly(const std::filesystem::path& path) {
    _path = path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return path.string() + ": not a regular file";
    return OpenWith(path, SQLITE_OPEN_READONLY);
}

std::string SqliteConnection::OpenWith(const std::filesystem::path& path, int flags) {
    if (sqlite3_open_v2(path.string().c_str(), &_db, flags, nullptr) != SQLITE_OK)
        return Describe("cannot open");
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BusyTimeoutMs);
    // No trust in a damaged schema: no writes through it, no code from it.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

    // The first read of the schema is where a foreign file shows; nothing is written before it.
    if (sqlite3_exec(_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return Describe("not a usable SQLite database");
    return {};
}

std::string SqliteConnection::KeepHotJournal() {
    std::filesystem::path journal = _path;
    journal += "-journal";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(_path, ec) || !IsHotJournal(journal)) return {};
    for (const auto& file : {_path, journal}) {
        std::string error;
        std::filesystem::path copy = KeptFiles::Copy(file, "before-rollback", error);
        if (copy.empty()) {
            DiscardJournalCopies();
            return error + "; the journal beside it is not rolled back";
        }
        _journalCopies.push_back(std::move(copy));
    }
    return {};
}

std::string SqliteConnection::RollbackNote() const {
    if (_journalCopies.size() != 2) return {};
    return "; SQLite rolled the journal beside it back into it on opening, so the store and the "
           "journal as they were are kept as \"" +
           _journalCopies[0].string() + "\" and \"" + _journalCopies[1].string() + "\"";
}

void SqliteConnection::DiscardJournalCopies() {
    std::error_code ignored;
    for (const auto& copy : _journalCopies) std::filesystem::remove(copy, ignored);
    _journalCopies.clear();
}

std::string SqliteConnection::IntegrityProblems() {
    SqliteStatement check;
    const std::string sql = "PRAGMA integrity_check(" + std::to_string(IntegrityFindings) + ")";
    if (auto error = Prepare(sql, check); !error.empty()) return error;
    std::string findings;
    int step = SQLITE_ROW;
    while ((step = check.Step()) == SQLITE_ROW) {
        const std::string row(check.ColumnBytes(0));
        if (row == "ok") continue;
        findings += (findings.empty() ? "" : "; ") + row;
    }
    if (step != SQLITE_DONE) return Describe("the integrity check failed");
    return findings;
}

bool SqliteConnection::HasTable(std::string_view table, std::string& error) {
    SqliteStatement find;
    if (error = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", find);
        !error.empty())
        return false;
    if (!find.BindText(1, table)) {
        error = Describe("cannot bind");
        return false;
    }
    const int step = find.Step();
    if (step != SQLITE_ROW && step != SQLITE_DONE) error = Describe("cannot read the schema");
    return step == SQLITE_ROW;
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
