#pragma once
// What lightning and thunder share: a reload counted on the game clock's every-tick event and
// a strike once it is full. Without a target the reload stays full and the strike is tried
// again on every tick, so the first monster to come near is struck at once.
#include "skills/registry/PlayerSkillBase.h"

namespace battle {
class TargetProvider;
}
namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core

namespace skills {

class SkillParentView;

class StrikeSkillBase : public PlayerSkillBase {
  public:
    ~StrikeSkillBase() override;

    void StopUsingSkill() override { DetachReloadCheck(); }
    void PauseUsingSkill() override { DetachReloadCheck(); }
    void RemoveDeadMonster(int /*monsterID*/) override {}

    float Damage() const { return _damage; }
    float ReloadTime() const { return _reloadTime; }
    float ElapsedTime() const { return _elapsedTime; }

  protected:
    StrikeSkillBase() = default;

    // The clock, the frame time and the targeting; true when the skill parent was found.
    bool Resolve(olm::quillon::Container& container,
                 olm::quillon::EngineObjectContainer& objectContainer);
    // A reload in progress counts as finished.
    void SetValues(float damage, float reloadTime);
    void AttachReloadCheck();
    void DetachReloadCheck();
    // A strike that found its targets spends one reload; the overshoot carries on.
    void SpendReload() { _elapsedTime -= _reloadTime; }
    // True while the reload must not advance.
    virtual bool IsHeld() const { return false; }
    virtual void Strike() = 0;

    core::GlobalTimer* _globalTimer = nullptr;
    battle::TargetProvider* _targetProvider = nullptr;
    SkillParentView* _skillParent = nullptr;
    float _damage = 0.0f;
    float _reloadTime = 0.0f;
    float _elapsedTime = 0.0f;

  private:
    void ReloadCheck();

    core::IDeltaTimeSource* _deltaTime = nullptr;
    bool _attached = false;
};

}  // namespace skills
