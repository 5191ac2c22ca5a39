#pragma once
// Heals the hero by the level's percent of its maximum health every reload of unpaused play,
// at once when taken and after every level-up.
#include <memory>
#include <vector>

#include "skills/passive/PassivePlayerSkillBase.h"

namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core

namespace skills {

class GoldApplePlayerSkill final : public PassivePlayerSkillBase {
  public:
    static std::unique_ptr<GoldApplePlayerSkill> Load(const content::ConfigNode& node);
    ~GoldApplePlayerSkill() override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void StopUsingSkill() override { DetachHealCheck(); }
    void PauseUsingSkill() override { DetachHealCheck(); }
    void ContinueUsingSkill() override { AttachHealCheck(); }
    void LevelUpSkill() override;

    int HealPower() const { return _healPower; }
    float ReloadTime() const { return _reloadTime; }

  private:
    void LoadLevel();
    void HealCheck();
    void AttachHealCheck();
    void DetachHealCheck();

    std::vector<int> _healPowerConfig;  // percent of the maximum health, per level
    float _reloadTime = 0.0f;           // seconds between heals
    core::GlobalTimer* _globalTimer = nullptr;
    core::IDeltaTimeSource* _deltaTime = nullptr;
    int _healPower = 0;
    float _elapsedTime = 0.0f;
    bool _attached = false;
};

}  // namespace skills
