/*
 * Runs the damage pulse of an aura and tracks which monsters stand in its ring. The ring's enter
 * and exit events edit a list of ids, and ReloadCheck, called on every timer tick, sends a hit for
 * each listed id when the interval is over. A subclass sets the values, shows the ring and then
 * attaches the timer; HideAura undoes the last two.
 */
#include "skills/auras/AuraSkillBase.h"

#include <algorithm>

#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"
#include "skills/auras/AuraPlayerSkillView.h"

namespace skills {

AuraSkillBase::~AuraSkillBase() {
    DetachReloadCheck();
}

void AuraSkillBase::Initialize(olm::quillon::Container& container,
                               olm::quillon::EngineObjectContainer& /*objectContainer*/,
                               int skillLevel) {
    // The instance is reused from battle to battle: nothing of the last one may remain.
    if (_auraSpawned) HideAura();
    // The listener has to come off the timer it was added to, so this precedes the Resolve that
    // may replace _globalTimer.
    DetachReloadCheck();
    _affectedMonsters.clear();
    _affectedMonsters.reserve(MaxListed);
    _pulseTargets.reserve(MaxListed);
    _isEvolved = false;
    _hero = battle::ResolveHero(container);
    _globalTimer = container.Resolve<core::GlobalTimer>();
    _deltaTime = container.Resolve<core::IDeltaTimeSource>();
    _skillLevel = skillLevel;
}

void AuraSkillBase::SetValues(float damage, float reloadTime, float radius) {
    _damage = damage;
    _reloadTime = reloadTime;
    _elapsedTime = _reloadTime;
    _radius = radius;
}

void AuraSkillBase::ShowAura(AuraPlayerSkillView* prefab) {
    engine::Transform* hero = _hero ? _hero->Position() : nullptr;
    // An existing ring is kept, so a repeated start neither spawns a second one nor subscribes
    // twice.
    if (prefab && hero && !_auraView) {
        core::ObjectPoolExtensions::CreatePool(*prefab, 1);
        if (AuraPlayerSkillView* view = core::ObjectPoolExtensions::Spawn(*prefab, hero)) {
            view->OnMonsterEnter.Add<&AuraSkillBase::Entered>(this);
            view->OnMonsterExit.Add<&AuraSkillBase::Exited>(this);
            _auraView = view;
        }
    }
    // Also without a ring, so that stopping always detaches the pulse.
    _auraSpawned = true;
}

void AuraSkillBase::HideAura() {
    DetachReloadCheck();
    if (AuraPlayerSkillView* view = _auraView.Get()) {
        // Listeners go before the view returns to the pool, so the exits that follow, or its next
        // user, do not reach this skill.
        view->OnMonsterEnter.Remove<&AuraSkillBase::Entered>(this);
        view->OnMonsterExit.Remove<&AuraSkillBase::Exited>(this);
        view->DestroyAura();
    }
    _auraView = {};
    _affectedMonsters.clear();
    _auraSpawned = false;
}

void AuraSkillBase::AttachReloadCheck() {
    if (!_globalTimer) return;
    _globalTimer->OnEveryTick.Add<&AuraSkillBase::ReloadCheck>(this);
    _attached = true;
}

void AuraSkillBase::DetachReloadCheck() {
    if (_attached && _globalTimer)
        _globalTimer->OnEveryTick.Remove<&AuraSkillBase::ReloadCheck>(this);
    _attached = false;
}

void AuraSkillBase::ReloadCheck() {
    // With a reload of 1 s and ticks of 0.4 s, the first check pulses and leaves 0. Three ticks
    // then add up to 1.2, and the fourth pulses and carries 0.2 over.
    if (_reloadTime > _elapsedTime) {
        _elapsedTime += _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
        return;
    }
    _elapsedTime -= _reloadTime;
    Pulse();
}

void AuraSkillBase::Pulse() {
    // The interval is already spent at this point, so a monster entering an empty ring waits for
    // the next pulse.
    if (_affectedMonsters.empty()) return;
    _pulseTargets.assign(_affectedMonsters.begin(), _affectedMonsters.end());
    for (int monsterID : _pulseTargets) OnMonsterHit.Invoke(monsterID, _damage);
}

void AuraSkillBase::RemoveOne(int monsterID) {
    // Takes out one entry only: with 7, 9, 7 listed, one exit of 7 leaves 9, 7, and the monster is
    // still hit.
    auto it = std::find(_affectedMonsters.begin(), _affectedMonsters.end(), monsterID);
    if (it != _affectedMonsters.end()) _affectedMonsters.erase(it);
}

}  // namespace skills
