/*
 * Maps the "type" string of a configuration entry to the loader of the matching skill class. Load
 * searches a constant table and passes the whole entry to the loader it finds, which reads the
 * class's own fields as well as the shared ones. The result is handed on as a PlayerSkillBase, so
 * callers need not know the concrete class. A new skill class needs its include and a row in the
 * table before a configuration can name it.
 */
#include "skills/registry/PlayerSkillTypes.h"

#include <array>
#include <utility>

#include "core/ConfigReader.h"
#include "skills/auras/DeadlyAuraPlayerSkill.h"
#include "skills/auras/MagicShieldPlayerSkill.h"
#include "skills/auras/SpikedShieldPlayerSkill.h"
#include "skills/auras/VampireAuraPlayerSkill.h"
#include "skills/bow/BowPlayerSkill.h"
#include "skills/bow/DeadlyBowPlayerSkill.h"
#include "skills/buckets/LavaBucketPlayerSkill.h"
#include "skills/buckets/MagmaBucketPlayerSkill.h"
#include "skills/passive/BookOfEnchantmentsPlayerSkill.h"
#include "skills/passive/BoostDamagePlayerSkill.h"
#include "skills/passive/GoldApplePlayerSkill.h"
#include "skills/passive/IncreaseArmorPlayerSkill.h"
#include "skills/passive/IncreaseDamagePlayerSkill.h"
#include "skills/passive/IncreaseSpeedPlayerSkill.h"
#include "skills/passive/IncreaseeHealthPlayerSkill.h"
#include "skills/passive/RecieveGoldPlayerSkill.h"
#include "skills/passive/RestoreHealthPlayerSkill.h"
#include "skills/spells/FireBallsPlayerSkill.h"
#include "skills/spells/LightningPlayerSkill.h"
#include "skills/spells/MagicLightsPlayerSkill.h"
#include "skills/spells/ThunderPlayerSkill.h"

namespace skills {

namespace {

using Loader = std::unique_ptr<PlayerSkillBase> (*)(const content::ConfigNode&);

// Gives the loaders one signature for the table. IncreaseArmorPlayerSkill::Load, for example,
// returns a pointer to its own class, and a function with that return type does not fit Loader;
// the return here converts the result to the base pointer.
template <class TSkill>
std::unique_ptr<PlayerSkillBase> LoadAs(const content::ConfigNode& node) {
    return TSkill::Load(node);
}

// The strings are matched exactly, including case and odd spellings such as
// "IncreaseeHealthPlayerSkill", so changing one breaks the configurations that use it. The string
// selects only the class; the skill's key comes from "playerSkillKey" in the same entry.
constexpr std::pair<std::string_view, Loader> Types[] = {
    {"BowPlayerSkill", &LoadAs<BowPlayerSkill>},
    {"DeadlyBowPlayerSkill", &LoadAs<DeadlyBowPlayerSkill>},
    {"FireBallsPlayerSkill", &LoadAs<FireBallsPlayerSkill>},
    {"MagicLightsPlayerSkill", &LoadAs<MagicLightsPlayerSkill>},
    {"LightningPlayerSkill", &LoadAs<LightningPlayerSkill>},
    {"ThunderPlayerSkill", &LoadAs<ThunderPlayerSkill>},
    {"LavaBucketPlayerSkill", &LoadAs<LavaBucketPlayerSkill>},
    {"MagmaBucketPlayerSkill", &LoadAs<MagmaBucketPlayerSkill>},
    {"DeadlyAuraPlayerSkill", &LoadAs<DeadlyAuraPlayerSkill>},
    {"VampireAuraPlayerSkill", &LoadAs<VampireAuraPlayerSkill>},
    {"MagicShieldPlayerSkill", &LoadAs<MagicShieldPlayerSkill>},
    {"SpikedShieldPlayerSkill", &LoadAs<SpikedShieldPlayerSkill>},
    {"IncreaseArmorPlayerSkill", &LoadAs<IncreaseArmorPlayerSkill>},
    {"IncreaseDamagePlayerSkill", &LoadAs<IncreaseDamagePlayerSkill>},
    {"IncreaseeHealthPlayerSkill", &LoadAs<IncreaseeHealthPlayerSkill>},
    {"IncreaseSpeedPlayerSkill", &LoadAs<IncreaseSpeedPlayerSkill>},
    {"BoostDamagePlayerSkill", &LoadAs<BoostDamagePlayerSkill>},
    {"BookOfEnchantmentsPlayerSkill", &LoadAs<BookOfEnchantmentsPlayerSkill>},
    {"GoldApplePlayerSkill", &LoadAs<GoldApplePlayerSkill>},
    {"RestoreHealthPlayerSkill", &LoadAs<RestoreHealthPlayerSkill>},
    {"RecieveGoldPlayerSkill", &LoadAs<RecieveGoldPlayerSkill>},
};

}  // namespace

bool PlayerSkillTypes::IsKnown(std::string_view type) {
    for (const auto& [name, loader] : Types)
        if (name == type) return true;
    return false;
}

std::unique_ptr<PlayerSkillBase> PlayerSkillTypes::Load(const content::ConfigNode& entry) {
    const content::ConfigNode typeNode = entry["type"];
    const std::string type = typeNode.AsString();
    // The loader receives the entry and not the type node, because its fields stand beside "type".
    for (const auto& [name, loader] : Types)
        if (name == type) return loader(entry);
    // Only a string that matches no row is reported here. A missing or non-string "type" just
    // gives null, and Exists has to come first because Raw() is dereferenced.
    if (typeNode.Exists() && typeNode.Raw()->is_string()) typeNode.Fail("a known skill class");
    return nullptr;
}

}  // namespace skills
