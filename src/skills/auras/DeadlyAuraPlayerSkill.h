#pragma once
// A ring round the hero that hurts everything inside it at a fixed interval; a level-up grows
// the ring in place. Its evolution is the vampire aura.
#include <memory>
#include <vector>

#include "skills/auras/AuraSkillBase.h"

namespace skills {

class DeadlyAuraPlayerSkillView;

class DeadlyAuraPlayerSkill final : public AuraSkillBase {
  public:
    // Null (with the fault reported at the node) when the entry is malformed.
    static std::unique_ptr<DeadlyAuraPlayerSkill> Load(const content::ConfigNode& node);
    void BuildViews(engine::Scene& scene) override;

    void StartUsingSkill() override;
    void StopUsingSkill() override;
    void ContinueUsingSkill() override;
    void LevelUpSkill() override;
    void EvolveSkill() override;

  private:
    void LoadLevel();
    DeadlyAuraPlayerSkillView* ShownView() const;

    std::vector<float> _damageConfig;  // factor of the hero's damage per pulse, per level
    std::vector<float> _reloadConfig;  // seconds between pulses, per level
    std::vector<float> _radiusConfig;  // world units, per level
    DeadlyAuraPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene
};

}  // namespace skills
