#pragma once
// Raises the hero's armour by the level's value of its base multiplier.
#include <memory>

#include "skills/passive/StatPlayerSkillBase.h"

namespace skills {

class IncreaseArmorPlayerSkill final : public StatPlayerSkillBase {
  public:
    IncreaseArmorPlayerSkill() : StatPlayerSkillBase(battle::ParameterType::Armor, 1.0f) {}

    static std::unique_ptr<IncreaseArmorPlayerSkill> Load(const content::ConfigNode& node) {
        return LoadAs<IncreaseArmorPlayerSkill>(node, "armorMultiplierConfig");
    }
};

}  // namespace skills
