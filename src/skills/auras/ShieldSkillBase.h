#pragma once
// What both shields share: charges that each soften one hit by the block power (the hero
// applies 1 - charges x blockPower / 100 after its armour) and are used up by it, a recharge
// of one charge per charge time on the game clock's every-tick event, and the bubble that is
// shown while a charge is held. What an absorbed hit does is the subclass's.
#include "engine/scene/Handle.h"
#include "skills/auras/ShieldPlayerSkillView.h"
#include "skills/registry/PlayerSkillBase.h"

namespace battle {
class IHero;
}
namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core

namespace skills {

class ShieldSkillBase : public PlayerSkillBase {
  public:
    ~ShieldSkillBase() override;

    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void PauseUsingSkill() override { DetachChargeTimer(); }
    void RemoveDeadMonster(int /*monsterID*/) override {}

    // Read access for tests and tools.
    int ChargesAmount() const { return _chargesAmount; }
    int MaxChargesAmount() const { return _maxChargesAmount; }
    float ChargeTime() const { return _chargeTime; }
    float BlockPower() const { return _blockPower; }
    float ElapsedTime() const { return _elapsedTime; }
    bool IsShieldShown() const { return _shown; }
    ShieldPlayerSkillView* ShieldView() const { return _shieldView.Get(); }

  protected:
    ShieldSkillBase() = default;

    // Reads the bubble's size from "playerSkillView".
    void LoadView(const content::ConfigNode& node);
    float ViewRadius() const { return _viewRadius; }
    // Block power times the most charges must stay below 100, or hits would heal the hero.
    static void CheckBlock(const content::ConfigNode& node, int maxCharges, float blockPower);

    void SetValues(float chargeTime, int maxChargesAmount, float blockPower);
    // One charge, the bubble, the hero told, the recharge attached.
    void BeginUsing(ShieldPlayerSkillView* prefab);
    // No more charges or recharge, the bubble gone.
    void EndUsing();
    void AttachChargeTimer();
    void DetachChargeTimer();
    // Uses up one charge; false when there was none.
    bool LoseCharge();
    void ShowShield();
    void HideShield();
    void ResetElapsedTime() { _elapsedTime = 0.0f; }

    // The hero took a hit of `damage` (before armour and shield) while holding a charge.
    virtual void DamageBlocked(float damage) = 0;
    // The bubble was just spawned or is about to be returned.
    virtual void ViewShown(ShieldPlayerSkillView& /*view*/) {}
    virtual void ViewHidden(ShieldPlayerSkillView& /*view*/) {}

  private:
    void ChargeTimer();
    void PassCharges();
    void OnDamageBlocked(float damage) { DamageBlocked(damage); }

    battle::IHero* _hero = nullptr;  // not owned
    core::GlobalTimer* _globalTimer = nullptr;
    core::IDeltaTimeSource* _deltaTime = nullptr;
    ShieldPlayerSkillView* _prefab = nullptr;
    engine::Handle<ShieldPlayerSkillView> _shieldView;  // pooled; gone once the scene is
    float _viewRadius = ShieldPlayerSkillView::DefaultRadius;
    float _chargeTime = 0.0f;
    int _maxChargesAmount = 0;
    int _chargesAmount = 0;
    float _blockPower = 0.0f;
    float _elapsedTime = 0.0f;
    bool _shown = false;
    bool _attached = false;
};

}  // namespace skills
