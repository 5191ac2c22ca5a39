/*
 * Turns the "type" string of a config entry into a skill object of the matching class. One
 * constant table serves both the name check and the loading, so a row added there is known to both
 * at once.
 */
#include "battle/monster_skills/MonsterSkillTypes.h"

#include <array>
#include <string>
#include <utility>

#include "battle/monster_skills/BucketMonsterSkill.h"
#include "battle/monster_skills/RaiseZombie.h"
#include "battle/monster_skills/ShockWaveMonsterSkill.h"
#include "battle/monster_skills/SkyFallMonsterSkill.h"
#include "core/ConfigReader.h"

namespace skills {

namespace {

using Loader = std::unique_ptr<MonsterSkillBase> (*)(const content::ConfigNode&);

// Gives the loaders one signature to share a table: a pointer to the concrete skill converts to a
// pointer to the base on return, which a plain pointer to TSkill::Load would not allow.
template <class TSkill>
std::unique_ptr<MonsterSkillBase> LoadAs(const content::ConfigNode& node) {
    return TSkill::Load(node);
}

constexpr std::array<std::pair<std::string_view, Loader>, 4> Types = {{
    {"BucketMonsterSkill", &LoadAs<BucketMonsterSkill>},
    {"ShockWaveMonsterSkill", &LoadAs<ShockWaveMonsterSkill>},
    {"SkyFallMonsterSkill", &LoadAs<SkyFallMonsterSkill>},
    {"RaiseZombie", &LoadAs<RaiseZombie>},
}};

}  // namespace

bool MonsterSkillTypes::IsKnown(std::string_view type) {
    for (const auto& [name, loader] : Types)
        if (name == type) return true;
    return false;
}

std::unique_ptr<MonsterSkillBase> MonsterSkillTypes::Load(const content::ConfigNode& entry) {
    if (!entry.IsObject()) {
        entry.Fail("a monster skill object");
        return nullptr;
    }
    const content::ConfigNode typeNode = entry["type"];
    const std::string type = typeNode.AsString();
    for (const auto& [name, loader] : Types)
        if (name == type) return loader(entry);
    // Only a string that matched no row gets this message; a missing or non-string "type" is not
    // called an unknown class.
    if (typeNode.Exists() && typeNode.Raw()->is_string())
        typeNode.Fail("a known monster skill class");
    return nullptr;
}

}  // namespace skills
