#pragma once
// The magic shield's evolution: fixed charges that also store part of every absorbed hit; when
// the last charge breaks, the store is released as an explosion round the hero, each monster
// it touches taking the stored factor of the hero's damage.
#include <cstdint>
#include <memory>

#include "skills/auras/ShieldSkillBase.h"

namespace skills {

class SpikedShieldPlayerSkillView;

class SpikedShieldPlayerSkill final : public ShieldSkillBase {
  public:
    static std::unique_ptr<SpikedShieldPlayerSkill> Load(const content::ConfigNode& node);
    void BuildViews(engine::Scene& scene) override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StartUsingSkill() override;
    void StopUsingSkill() override;
    void ContinueUsingSkill() override { AttachChargeTimer(); }
    void LevelUpSkill() override;
    void EvolveSkill() override {}

    float AccumulatedDamage() const { return _accumulatedDamage; }

  protected:
    void DamageBlocked(float damage) override;
    void ViewShown(ShieldPlayerSkillView& view) override;
    void ViewHidden(ShieldPlayerSkillView& view) override;

  private:
    void CopyValues();
    void ExplosionHit(int monsterID) { OnMonsterHit.Invoke(monsterID, _accumulatedDamage); }
    void Detonate();
    void Detonated(std::uint32_t detonation);

    float _chargeTimeConfig = 0.0f;
    int _maxChargesAmountConfig = 0;
    float _blockPowerConfig = 0.0f;
    float _maxDamageConversionConfig = 0.0f;
    SpikedShieldPlayerSkillView* _playerSkillView = nullptr;  // template; owned by the scene

    float _maxDamageConversion = 0.0f;
    float _accumulatedDamage = 0.0f;  // factor of the hero's damage the explosion deals
    std::uint32_t _detonation = 0;    // a detonation that ended the shield's use is ignored
};

}  // namespace skills
