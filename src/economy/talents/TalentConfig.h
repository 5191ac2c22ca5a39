#pragma once
// How the four talents are presented: a title and description term and an icon per talent.
// Read from content/TalentConfig.json.
#include <array>
#include <string>

#include "economy/talents/Talent.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace economy {

struct TalentUiData {
    std::string Title;        // localisation key
    std::string Description;  // localisation key
    std::string Icon;         // sprite name
};

class TalentConfig final : public engine::Object {
  public:
    TalentConfig() : engine::Object("TalentConfig") {}

    // Indexed by talent number.
    std::array<TalentUiData, TalentNameCount> Talents;

    // An out-of-range name gives the Strenght entry.
    const TalentUiData& Get(TalentName name) const;

    // {"Talents": [{"Name": "Strenght", "Title": "<term>", "Description": "<term>",
    //  "Icon": "<sprite>"}, ...]}: every talent exactly once, all texts non-empty. On a fault
    // `out` is untouched.
    static bool Load(content::ConfigReader& reader, TalentConfig& out);
};

}  // namespace economy
