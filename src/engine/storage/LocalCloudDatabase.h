#pragma once
// The embedded stand-in for the cloud JSON database: the tree kept in a local SQLite file, one
// JSON document per top-level name, answering at once on the caller's thread.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/CloudPath.h"
#include "engine/storage/ICloudDatabase.h"
#include "engine/storage/OpenResult.h"
#include "engine/storage/SqliteConnection.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

class LocalCloudDatabase final : public ICloudDatabase {
  public:
    // <data folder>/cloud.sqlite; empty when no data folder can be found.
    static std::optional<std::filesystem::path> DefaultPath();
    static OpenResult<LocalCloudDatabase> Open(const std::filesystem::path& path);
    static OpenResult<LocalCloudDatabase> OpenDefault();

    LocalCloudDatabase(const LocalCloudDatabase&) = delete;
    LocalCloudDatabase& operator=(const LocalCloudDatabase&) = delete;

    void Get(std::string_view path, CloudCallback done) override;
    void Set(std::string_view path, const nlohmann::json& value, CloudCallback done) override;
    void Remove(std::string_view path, CloudCallback done) override;
    void GetChildrenOrderedBy(std::string_view path, std::string_view field, std::size_t limitLast,
                              CloudChildrenCallback done) override;

    // While offline every call answers with an error and nothing is read or written.
    void SetOffline(bool offline) { _offline = offline; }
    bool IsOffline() const { return _offline; }

  private:
    LocalCloudDatabase() = default;
    std::string Prepare();

    CloudResult Read(const CloudPath& path);
    CloudResult Write(const CloudPath& path, nlohmann::json value);
    CloudResult WriteRoot(const nlohmann::json& value);
    CloudResult WriteInDocument(const CloudPath& path, nlohmann::json value);

    // The whole tree (root) or one top-level document; Ok with no value when absent.
    CloudResult LoadRoot();
    CloudResult LoadDocument(const std::string& name);
    CloudResult ParseDocument(const std::string& name, std::string_view text);
    std::string StoreDocument(const std::string& name, const nlohmann::json& document);
    std::string DeleteDocument(const std::string& name);

    // Runs `body` in one write transaction, rolled back when it reports an error.
    template <class Body>
    CloudResult InTransaction(Body body);

    SqliteConnection _connection;
    SqliteStatement _select;
    SqliteStatement _selectAll;
    SqliteStatement _upsert;
    SqliteStatement _delete;
    SqliteStatement _deleteAll;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    bool _offline = false;
};

}  // namespace engine
