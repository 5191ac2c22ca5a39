/*
 * Reads the ad settings into locals while failures gather in the reader, then checks it once
 * before anything is assigned.
 */
#include "services/ads/AdsConfig.h"

#include "core/ConfigReader.h"

namespace services {
namespace {

std::string ReadUnitId(const content::ConfigNode& node) {
    std::string id = node.AsString();
    // A missing node is not reported here, only one that is present but reads as an empty string.
    if (node.Exists() && id.empty()) node.Fail("a non-empty ad unit id");
    return id;
}

}  // namespace

bool AdsConfig::Load(content::ConfigReader& reader, AdsConfig& out) {
    const content::ConfigNode root = reader.Root();
    const bool useTestId = root["UseTestId"].AsBool();
    std::string testId = ReadUnitId(root["AdUnitIdTest"]);
    std::string liveId = ReadUnitId(root["AdUnitId"]);
    if (!reader.Ok()) return false;
    out.UseTestId = useTestId;
    out.AdUnitIdTest = std::move(testId);
    out.AdUnitId = std::move(liveId);
    return true;
}

}  // namespace services
