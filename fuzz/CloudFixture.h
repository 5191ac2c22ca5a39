#pragma once
// A cloud database file of the fuzzer's own, whose documents it can set to any bytes: the text
// goes straight into the table, as another client or a damaged file would leave it.
#include <filesystem>
#include <memory>
#include <string_view>

#include <sqlite3.h>

#include "engine/storage/LocalCloudDatabase.h"

namespace grove_fuzz {

class CloudFixture {
  public:
    CloudFixture();
    ~CloudFixture();
    CloudFixture(const CloudFixture&) = delete;
    CloudFixture& operator=(const CloudFixture&) = delete;

    void StoreRaw(std::string_view name, std::string_view text);
    engine::LocalCloudDatabase& Database() { return *_database; }

  private:
    std::filesystem::path _folder;
    std::unique_ptr<engine::LocalCloudDatabase> _database;
    sqlite3* _raw = nullptr;
    sqlite3_stmt* _upsert = nullptr;
};

}  // namespace grove_fuzz
