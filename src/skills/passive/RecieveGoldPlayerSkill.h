#pragma once
// Pays one dropped-gold amount of the current wave and chapter when taken.
#include <memory>

#include "skills/passive/PassivePlayerSkillBase.h"

namespace skills {

class RecieveGoldPlayerSkill final : public PassivePlayerSkillBase {
  public:
    static std::unique_ptr<RecieveGoldPlayerSkill> Load(const content::ConfigNode& node) {
        auto skill = std::make_unique<RecieveGoldPlayerSkill>();
        skill->LoadCommon(node, false);
        return skill;
    }

    void StartUsingSkill() override { OnRecieveGold.Invoke(); }
    void LevelUpSkill() override {}
};

}  // namespace skills
