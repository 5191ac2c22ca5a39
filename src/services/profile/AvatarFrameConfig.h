#pragma once
// Every avatar and frame the profile offers. Read from content/profile/AvatarFrameConfig.json;
// each list holds an entry named "First", the default.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "services/profile/AvatarData.h"

namespace content {
class ConfigReader;
}

namespace services {

class AvatarFrameConfig : public engine::Object {
  public:
    static constexpr std::string_view DefaultName = "First";

    AvatarFrameConfig() : engine::Object("AvatarFrameConfig") {}

    std::vector<struct AvatarData> AvatarData;
    std::vector<struct AvatarData> FrameData;

    // Null when the list has no entry of that name.
    const struct AvatarData* FindAvatar(std::string_view name) const;
    const struct AvatarData* FindFrame(std::string_view name) const;

    // Both lists required, each entry complete with a known TypeTaked, names unique within a
    // list and "First" in each. Leaves `out` untouched on failure.
    static bool Load(content::ConfigReader& reader, AvatarFrameConfig& out);
};

}  // namespace services
