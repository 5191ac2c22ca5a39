#include "skills/registry/PlayerSkillTypes.h"

#include <array>
#include <utility>

#include "content/ConfigReader.h"
#include "skills/bow/BowPlayerSkill.h"
#include "skills/bow/DeadlyBowPlayerSkill.h"

namespace skills {

namespace {

using Loader = std::unique_ptr<PlayerSkillBase> (*)(const content::ConfigNode&);

template <class TSkill>
std::unique_ptr<PlayerSkillBase> LoadAs(const content::ConfigNode& node) {
    return TSkill::Load(node);
}

constexpr std::array<std::pair<std::string_view, Loader>, 2> Types = {{
    {"BowPlayerSkill", &LoadAs<BowPlayerSkill>},
    {"DeadlyBowPlayerSkill", &LoadAs<DeadlyBowPlayerSkill>},
}};

}  // namespace

bool PlayerSkillTypes::IsKnown(std::string_view type) {
    for (const auto& [name, loader] : Types)
        if (name == type) return true;
    return false;
}

std::unique_ptr<PlayerSkillBase> PlayerSkillTypes::Load(const content::ConfigNode& entry) {
    const content::ConfigNode typeNode = entry["type"];
    const std::string type = typeNode.AsString();
    for (const auto& [name, loader] : Types)
        if (name == type) return loader(entry);
    if (typeNode.Exists() && typeNode.Raw()->is_string()) typeNode.Fail("a known skill class");
    return nullptr;
}

}  // namespace skills
