#pragma once
// Multiplies the hero's experience gain by (100 + bonus) / 100 when taken and once more with
// every further level.
#include <memory>

#include "skills/passive/PassivePlayerSkillBase.h"

namespace skills {

class BookOfEnchantmentsPlayerSkill final : public PassivePlayerSkillBase {
  public:
    static std::unique_ptr<BookOfEnchantmentsPlayerSkill> Load(const content::ConfigNode& node);

    void StartUsingSkill() override;
    void LevelUpSkill() override;

  private:
    void Raise();

    float _expMultiplier = 0.0f;  // percent added to the experience factor per level
};

}  // namespace skills
