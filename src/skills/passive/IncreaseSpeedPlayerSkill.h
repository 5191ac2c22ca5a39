#pragma once
// Raises the hero's run speed by the level's value of its base multiplier.
#include <memory>

#include "skills/passive/StatPlayerSkillBase.h"

namespace skills {

class IncreaseSpeedPlayerSkill final : public StatPlayerSkillBase {
  public:
    IncreaseSpeedPlayerSkill() : StatPlayerSkillBase(battle::ParameterType::Speed, 1.0f) {}

    static std::unique_ptr<IncreaseSpeedPlayerSkill> Load(const content::ConfigNode& node) {
        return LoadAs<IncreaseSpeedPlayerSkill>(node, "speedMultiplierConfig");
    }
};

}  // namespace skills
