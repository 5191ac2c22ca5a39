#pragma once
// One avatar or frame of the profile: its picture, id, how it is obtained and its description.
#include <optional>
#include <string>
#include <string_view>

namespace services {

// Only Blocked changes behaviour: such an entry cannot be applied.
enum class TypeTakedAvatarFrame {
    Null = 0,
    Common = 1,
    Shop = 2,
    Blocked = 3,
};

std::optional<TypeTakedAvatarFrame> ParseTypeTaked(std::string_view name);

struct AvatarData {
    std::string Icon;  // sprite name
    std::string Name;  // unique within its list
    TypeTakedAvatarFrame TypeTaked = TypeTakedAvatarFrame::Common;
    std::string Description;  // localisation term
    std::string SpriteRomb;   // the preview's background sprite
};

}  // namespace services
