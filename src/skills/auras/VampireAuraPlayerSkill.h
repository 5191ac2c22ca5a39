#pragma once
// The deadly aura's evolution: one fixed, stronger aura whose ring keeps the size of its
// template. Its pulse only damages.
#include <memory>

#include "skills/auras/AuraSkillBase.h"

namespace skills {

class VampireAuraPlayerSkillView;

class VampireAuraPlayerSkill final : public AuraSkillBase {
  public:
    static std::unique_ptr<VampireAuraPlayerSkill> Load(const content::ConfigNode& node);
    // The template's ring is built with the configured radius.
    void BuildViews(engine::Scene& scene) override;

    void StartUsingSkill() override;
    void StopUsingSkill() override { HideAura(); }
    void ContinueUsingSkill() override { AttachReloadCheck(); }
    void LevelUpSkill() override {}
    void EvolveSkill() override {}

  private:
    float _damageConfig = 0.0f;
    float _reloadConfig = 0.0f;
    float _radiusConfig = 0.0f;
    VampireAuraPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene
};

}  // namespace skills
