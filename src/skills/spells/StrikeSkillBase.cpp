/*
 * Drives a reload from clock ticks and calls the derived Strike once it is full. Resolve supplies
 * the clock, SetValues fills the reload, and attaching starts the ticks.
 */
#include "skills/spells/StrikeSkillBase.h"

#include "battle/targeting/TargetProvider.h"
#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "skills/bow/SkillParentView.h"

namespace skills {

StrikeSkillBase::~StrikeSkillBase() {
    DetachReloadCheck();
}

bool StrikeSkillBase::Resolve(olm::quillon::Container& container,
                              olm::quillon::EngineObjectContainer& objectContainer) {
    // Done while the old clock is still known, before the pointer is replaced.
    DetachReloadCheck();
    _globalTimer = container.Resolve<core::GlobalTimer>();
    _deltaTime = container.Resolve<core::IDeltaTimeSource>();
    _targetProvider = container.Resolve<battle::TargetProvider>();
    SkillParentView* parent = nullptr;
    if (!objectContainer.TryGetObject(parent)) return false;
    _skillParent = parent;
    return true;
}

void StrikeSkillBase::SetValues(float damage, float reloadTime) {
    _damage = damage;
    _reloadTime = reloadTime;
    // Starting full lets the first unheld tick try a strike.
    _elapsedTime = _reloadTime;
}

void StrikeSkillBase::AttachReloadCheck() {
    if (!_globalTimer) return;
    // Removing first prevents a double subscription, which would count time twice.
    _globalTimer->OnEveryTick.Remove<&StrikeSkillBase::ReloadCheck>(this);
    _globalTimer->OnEveryTick.Add<&StrikeSkillBase::ReloadCheck>(this);
    _attached = true;
}

void StrikeSkillBase::DetachReloadCheck() {
    if (_attached && _globalTimer)
        _globalTimer->OnEveryTick.Remove<&StrikeSkillBase::ReloadCheck>(this);
    _attached = false;
}

void StrikeSkillBase::ReloadCheck() {
    if (IsHeld()) return;
    // The tick that fills the reload only adds time. With a reload of 1.0, 0.9 elapsed and a 0.2
    // step give 1.1; the next tick strikes, and spending leaves 0.1.
    if (_reloadTime > _elapsedTime) {
        _elapsedTime += _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
        return;
    }
    Strike();
}

}  // namespace skills
