#pragma once
// Raises the hero's damage base multiplier by the level's entry divided by 100, unlike the
// other stat skills: an entry of 1000 adds 10 % of the base.
#include <memory>

#include "skills/passive/StatPlayerSkillBase.h"

namespace skills {

class IncreaseDamagePlayerSkill final : public StatPlayerSkillBase {
  public:
    IncreaseDamagePlayerSkill() : StatPlayerSkillBase(battle::ParameterType::Damage, 100.0f) {}

    static std::unique_ptr<IncreaseDamagePlayerSkill> Load(const content::ConfigNode& node) {
        return LoadAs<IncreaseDamagePlayerSkill>(node, "damageMultiplierConfig");
    }
};

}  // namespace skills
