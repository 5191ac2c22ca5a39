/*
 * Opens one SQLite file twice: through the engine's database class, and through a raw connection
 * whose prepared upsert writes the documents table without passing that class. The constructor
 * sets both up in a fresh folder; the destructor closes both before deleting it.
 */
#include "CloudFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "FuzzText.h"

namespace grove_fuzz {

CloudFixture::CloudFixture() {
    // Memory-backed when the machine has it: every run writes the file many times a second.
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    // mkdtemp replaces the X's in place, so this must be a writable string, and it holds the real
    // folder name afterwards.
    std::string pattern = std::string(base) + "/grove-fuzz-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr, "a temporary folder can be made");
    _folder = pattern;
    auto opened = engine::LocalCloudDatabase::Open(_folder / "cloud.sqlite");
    Require(opened.Value != nullptr, "the cloud database opens");
    _database = std::move(opened.Value);
    Require(sqlite3_open((_folder / "cloud.sqlite").c_str(), &_raw) == SQLITE_OK,
            "a second connection opens");
    sqlite3_exec(_raw, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    // Preparing fails unless the documents table exists, and nothing here creates it, so the
    // engine's open has to come first.
    Require(sqlite3_prepare_v2(_raw,
                               "INSERT INTO documents (name, value) VALUES (?1, ?2) "
                               "ON CONFLICT (name) DO UPDATE SET value = excluded.value",
                               -1, &_upsert, nullptr) == SQLITE_OK,
            "the raw write is prepared");
}

CloudFixture::~CloudFixture() {
    // sqlite3_close refuses a connection that still has unfinalized statements.
    sqlite3_finalize(_upsert);
    sqlite3_close(_raw);
    _database.reset();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void CloudFixture::StoreRaw(std::string_view name, std::string_view text) {
    sqlite3_reset(_upsert);
    sqlite3_bind_text(_upsert, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(_upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    Require(sqlite3_step(_upsert) == SQLITE_DONE, "the raw write succeeds");
}

}  // namespace grove_fuzz
