#pragma once
// Stands in for a cloud database that could not be opened: every request is answered with the
// reason, so the game plays on with the cloud copy and the rating offline.
#include <string>

#include "engine/storage/ICloudDatabase.h"

namespace engine {

class OfflineCloudDatabase final : public ICloudDatabase {
  public:
    explicit OfflineCloudDatabase(std::string reason);

    void Get(std::string_view path, CloudCallback done) override;
    void Set(std::string_view path, const nlohmann::json& value, CloudCallback done) override;
    void Remove(std::string_view path, CloudCallback done) override;
    void GetChildrenOrderedBy(std::string_view path, std::string_view field, std::size_t limitLast,
                              CloudChildrenCallback done) override;

    bool IsUnavailable() const override { return true; }
    const std::string& Reason() const { return _reason; }

  private:
    std::string _reason;
};

}  // namespace engine
