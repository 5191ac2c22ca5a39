#pragma once
// The rewarded-video ad units: the test unit and the live one, and which of them is shown. Read
// from content/ads/AdsConfig.json.
#include <string>

#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace services {

class AdsConfig : public engine::Object {
  public:
    AdsConfig() : engine::Object("AdsConfig") {}

    bool UseTestId = false;
    std::string AdUnitIdTest;
    std::string AdUnitId;

    // The unit that is loaded and shown.
    const std::string& ShownUnitId() const { return UseTestId ? AdUnitIdTest : AdUnitId; }

    // All three are required and both ids non-empty. Leaves `out` untouched on failure.
    static bool Load(content::ConfigReader& reader, AdsConfig& out);
};

}  // namespace services
