/*
 * Carries a boss skill through a fight: Initialize binds it to a boss and subscribes SecondTick to
 * the clock, BeginUse and FinishUse bracket a use, and StopUseSkill unbinds it. The counter runs
 * on its own and is not restarted by a use; a use only sets _isOnCooldown, which the counter
 * clears when it next wraps. Derived skills plug in through the virtual hooks.
 */
#include "battle/monster_skills/MonsterSkillBase.h"

#include "battle/monster_skills/MonsterSkillLayers.h"
#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/player/IHero.h"
#include "core/ConfigReader.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace skills {

// The timer would otherwise keep calling a destroyed skill.
MonsterSkillBase::~MonsterSkillBase() {
    DetachTimer();
}

void MonsterSkillBase::LoadCommon(const content::ConfigNode& node) {
    _monsterSkillID = node.Optional("monsterSkillID").AsInt(0);
    const content::ConfigNode cooldown = node["skillCooldown"];
    _skillCooldown = cooldown.AsFloat();
    if (cooldown.Exists() && !(_skillCooldown > 0.0f)) cooldown.Fail("more than 0 seconds");
}

void MonsterSkillBase::Initialize(olm::quillon::Container& diContainer, battle::IMonster& monster) {
    Initialize(MonsterSkillServices::Resolve(diContainer), monster);
}

void MonsterSkillBase::Initialize(const MonsterSkillServices& services, battle::IMonster& monster) {
    // A use left pending by an earlier boss of this kind ends before the new fight.
    DetachTimer();
    if (_use) FinishUse();
    _services = services;
    _monster = &monster;
    // Cleared first, so a boss without a view, or a scene without an engine, does not leave the
    // previous fight's pointers behind.
    _tweens = nullptr;
    _monsterTransform = nullptr;
    if (battle::MonsterView* view = monster.GetMonsterView()) {
        _monsterTransform = &view->GetTransform();
        engine::Scene& scene = view->GetScene();
        if (scene.HasEngine()) {
            _tweens = &scene.GetEngine().GetTweens();
            MonsterSkillLayers::Apply(scene.GetEngine().GetPhysics());
        }
    }
    if (StartsCoolingDown()) {
        _elapsedTime = 0.0f;
        _isOnCooldown = true;
    } else {
        // A full counter wraps at the first tick, clearing any cooldown, including the one
        // FinishUse set above.
        _elapsedTime = _skillCooldown;
    }
    AttachTimer();
    OnInitialize();
}

void MonsterSkillBase::StopUseSkill() {
    DetachTimer();
    // Runs while the boss is still bound and before the pending use resolves, so the boss's
    // continuation finds the scene already cleared.
    OnStop();
    if (_use) FinishUse();
    _monster = nullptr;
    _monsterTransform = nullptr;
}

// Wrapping takes a tick of its own: with a cooldown of 3 the counter goes 0, 1, 2, 3, 0, a cycle
// of four ticks. A use just before the wrap therefore cools down for one tick, one just after it
// for four.
void MonsterSkillBase::SecondTick() {
    BeforeCooldownCount();
    if (IsCounterHeld()) return;
    if (_elapsedTime < _skillCooldown) {
        _elapsedTime += 1.0f;
    } else {
        _elapsedTime -= _skillCooldown;
        _isOnCooldown = false;
    }
}

bool MonsterSkillBase::CanUse(const battle::IMonster& monster) const {
    // The skill object is shared by bosses of one kind, so one it is not bound to is refused.
    return _monster == &monster && !monster.IsDead() && !_isOnCooldown && !_use;
}

engine::Promise<> MonsterSkillBase::Done() {
    static const engine::Promise<> done = engine::Promise<>::Resolved();
    return done;
}

engine::Promise<> MonsterSkillBase::BeginUse() {
    _use.emplace();
    return *_use;
}

void MonsterSkillBase::FinishUse() {
    // Set before resolving, so a continuation that asks for the skill again is turned down.
    EnterCooldown();
    if (!_use) return;
    // Moved out first: resolving runs the boss's continuation, which may start another use.
    engine::Promise<> use = std::move(*_use);
    _use.reset();
    if (use.IsPending()) use.Resolve();
}

engine::Transform* MonsterSkillBase::HeroTransform() const {
    return _services.PlayerController ? _services.PlayerController->Position() : nullptr;
}

int MonsterSkillBase::HeroID() const {
    return _services.PlayerController ? _services.PlayerController->Id() : 0;
}

void MonsterSkillBase::HitHero(float factor) {
    if (!_services.PlayerController || !_monster) return;
    _services.PlayerController->TakeHit(_monster, _monster->GetDamage() * factor);
}

void MonsterSkillBase::AttachTimer() {
    _attachedTimer = _services.GlobalTimer;
    if (!_attachedTimer) return;
    // Removed before adding, so one tick is never counted twice.
    _attachedTimer->OnSecondTick.Remove<&MonsterSkillBase::SecondTick>(this);
    _attachedTimer->OnSecondTick.Add<&MonsterSkillBase::SecondTick>(this);
}

// Uses the timer remembered at attach, because Initialize may since have received different
// services.
void MonsterSkillBase::DetachTimer() {
    if (_attachedTimer) _attachedTimer->OnSecondTick.Remove<&MonsterSkillBase::SecondTick>(this);
    _attachedTimer = nullptr;
}

}  // namespace skills
