#pragma once
// Multiplies the hero's damage once, by (100 + boost) / 100, for the rest of the battle.
#include <memory>

#include "skills/passive/PassivePlayerSkillBase.h"

namespace skills {

class BoostDamagePlayerSkill final : public PassivePlayerSkillBase {
  public:
    static std::unique_ptr<BoostDamagePlayerSkill> Load(const content::ConfigNode& node);

    // Taken, it counts as its highest level, so it is not offered again in the battle (a
    // second take would change nothing).
    void StartUsingSkill() override;
    void LevelUpSkill() override {}

  private:
    float _damageMultiplier = 0.0f;  // percent added to the total damage factor
};

}  // namespace skills
