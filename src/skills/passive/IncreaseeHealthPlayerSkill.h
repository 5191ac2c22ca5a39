#pragma once
// Raises the hero's maximum health base multiplier by the level's entry; the gain also heals.
#include <memory>

#include "skills/passive/StatPlayerSkillBase.h"

namespace skills {

class IncreaseeHealthPlayerSkill final : public StatPlayerSkillBase {
  public:
    IncreaseeHealthPlayerSkill() : StatPlayerSkillBase(battle::ParameterType::MaxHealth, 1.0f) {}

    static std::unique_ptr<IncreaseeHealthPlayerSkill> Load(const content::ConfigNode& node) {
        return LoadAs<IncreaseeHealthPlayerSkill>(node, "healthMultiplierConfig");
    }
};

}  // namespace skills
