#pragma once
// Shield charges round the hero: each softens and absorbs one hit and one comes back per
// charge time. A broken shield returns one full charge time after its last charge went. Its
// evolution is the spiked shield.
#include <memory>
#include <vector>

#include "skills/auras/ShieldSkillBase.h"

namespace skills {

class MagicShieldPlayerSkillView;

class MagicShieldPlayerSkill final : public ShieldSkillBase {
  public:
    static std::unique_ptr<MagicShieldPlayerSkill> Load(const content::ConfigNode& node);
    void BuildViews(engine::Scene& scene) override;

    void StartUsingSkill() override;
    void StopUsingSkill() override { EndUsing(); }
    void ContinueUsingSkill() override;
    void LevelUpSkill() override;
    void EvolveSkill() override;

  protected:
    void DamageBlocked(float damage) override;

  private:
    void LoadLevel();

    std::vector<float> _chargeTimeConfig;      // seconds per new charge, per level
    std::vector<int> _maxChargesAmountConfig;  // per level
    std::vector<float> _blockPowerConfig;      // percent of a hit blocked per charge, per level
    MagicShieldPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene
};

}  // namespace skills
