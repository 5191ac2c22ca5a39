// Both stores refuse a file that is not theirs with an error naming it, and leave it as it was.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/LocalCloudDatabase.h"
#include "engine/storage/TempFolder.h"

namespace {

using namespace std::string_literals;

// Reduces each store's Open to a path in and an error text out, so one test body can run against
// both. The temporary result dies before the lambda returns, so a store that did open is closed
// again before the test looks at the file.
struct Opener {
    const char* name;
    std::function<std::string(const std::filesystem::path&)> open;  // the error, empty if opened
};

const Opener Openers[] = {
    {"KeyValueStore",
     [](const std::filesystem::path& p) { return engine::KeyValueStore::Open(p).Error; }},
    {"LocalCloudDatabase",
     [](const std::filesystem::path& p) { return engine::LocalCloudDatabase::Open(p).Error; }},
};

// SQLite creates a missing file, so the first call on a path also makes the database. A failed
// ASSERT returns from this helper only, and the calling test carries on.
void ExecSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
    sqlite3_free(message);
    sqlite3_close(db);
}

// Gives -1 when the query cannot run, which differs from 0 for an empty table. The table name is
// joined into the SQL because SQLite cannot bind identifiers as parameters.
int CountRows(const std::filesystem::path& file, const std::string& table) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &statement,
                           nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

TEST(ForeignFile, ANonDatabaseFileIsRefusedAndLeftUntouched) {
    // The s suffix keeps the bytes after a NUL: without it the second sample would lose its
    // garbage, and the third the sixteenth byte that completes the header.
    const std::string contents[] = {
        "this is a plain text file, not a database\n",
        "\x00\x01\x02\x03garbage\xff\xfe"s + std::string(5000, '\x5a'),
        // A database header followed by junk, as a torn copy would look.
        "SQLite format 3\0"s + std::string(200, '\x7f'),
    };
    for (const auto& opener : Openers) {
        for (const auto& bytes : contents) {
            grove_test::TempFolder folder;
            const auto file = folder / "store.sqlite";
            grove_test::WriteBytes(file, bytes);

            const std::string error = opener.open(file);
            SCOPED_TRACE(std::string(opener.name) + ": " + error);
            // A successful open fails here too, because its empty error cannot contain the path.
            EXPECT_NE(error.find(file.string()), std::string::npos);
            EXPECT_EQ(grove_test::ReadBytes(file), bytes);
            // One entry means the refused open left no journal or other side file behind.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                    std::filesystem::directory_iterator()),
                      1);
        }
    }
}

TEST(ForeignFile, ATableOfTheWrongShapeIsRefusedAndKeepsItsRows) {
    // Each schema defines both tables, so the same file is wrong for either store. The last one
    // has a primary key but lists the value column first.
    const char* tables[] = {
        "CREATE TABLE prefs (a, b, c); CREATE TABLE documents (a, b, c);",
        "CREATE TABLE prefs (key TEXT, value BLOB); CREATE TABLE documents (name TEXT, value "
        "TEXT);",
        "CREATE TABLE prefs (value BLOB, key TEXT PRIMARY KEY);"
        "CREATE TABLE documents (value TEXT, name TEXT PRIMARY KEY);",
    };
    for (const auto& opener : Openers) {
        for (const char* schema : tables) {
            grove_test::TempFolder folder;
            const auto file = folder / "store.sqlite";
            ExecSql(file, schema);
            // DEFAULT VALUES fits these schemas whatever their columns, and SQLite accepts the
            // resulting NULL even in a TEXT PRIMARY KEY.
            ExecSql(file,
                    "INSERT INTO prefs DEFAULT VALUES; INSERT INTO documents DEFAULT VALUES;");
            const std::string error = opener.open(file);
            SCOPED_TRACE(std::string(opener.name) + " / " + schema + ": " + error);
            EXPECT_NE(error.find(file.string()), std::string::npos);
            EXPECT_NE(error.find("unexpected shape"), std::string::npos);
            EXPECT_EQ(CountRows(file, "prefs"), 1);
            EXPECT_EQ(CountRows(file, "documents"), 1);
        }
    }
}

TEST(ForeignFile, AFolderInPlaceOfTheFileIsAnError) {
    for (const auto& opener : Openers) {
        grove_test::TempFolder folder;
        const auto file = folder / "store.sqlite";
        // The path exists but cannot be opened as a database file.
        std::filesystem::create_directory(file);
        const std::string error = opener.open(file);
        SCOPED_TRACE(std::string(opener.name) + ": " + error);
        EXPECT_NE(error.find(file.string()), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_directory(file));
    }
}

}  // namespace
