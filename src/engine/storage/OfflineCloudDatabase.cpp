#include "engine/storage/OfflineCloudDatabase.h"

#include <utility>

namespace engine {

OfflineCloudDatabase::OfflineCloudDatabase(std::string reason)
    : _reason("the cloud store is offline: " + std::move(reason)) {}

void OfflineCloudDatabase::Get(std::string_view, CloudCallback done) {
    if (done) done(CloudResult::Failure(_reason));
}

void OfflineCloudDatabase::Set(std::string_view, const nlohmann::json&, CloudCallback done) {
    if (done) done(CloudResult::Failure(_reason));
}

void OfflineCloudDatabase::Remove(std::string_view, CloudCallback done) {
    if (done) done(CloudResult::Failure(_reason));
}

void OfflineCloudDatabase::GetChildrenOrderedBy(std::string_view, std::string_view, std::size_t,
                                                CloudChildrenCallback done) {
    if (done) done(CloudChildrenResult::Failure(_reason));
}

}  // namespace engine
