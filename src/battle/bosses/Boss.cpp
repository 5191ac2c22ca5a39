/*
 * Runs a boss's movement and skill rotation on top of MonsterUnit. Init arms two delayed calls
 * that first allow movement and later skills; from then on ChasePlayer starts the skill at
 * _skillIndex whenever none is running, and SkillFinished moves the index on. Callbacks that may
 * fire late hold a weak_ptr to _alive and test it before touching the boss.
 */
#include "battle/bosses/Boss.h"

#include "battle/monster_skills/IMonsterSkill.h"
#include "battle/monster_skills/MonsterSkillServices.h"
#include "battle/monsters/MonsterView.h"
#include "core/WholeNumber.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenService.h"

namespace battle {

Boss::Boss() : MonsterUnit(MonsterType::Hard), _alive(std::make_shared<bool>(true)) {}

void Boss::InitializeSkills(olm::quillon::Container& container) {
    InitializeSkills(skills::MonsterSkillServices::Resolve(container));
}

void Boss::InitializeSkills(const skills::MonsterSkillServices& services) {
    for (skills::IMonsterSkill* skill : _skillList)
        if (skill) skill->Initialize(services, *this);
}

void Boss::Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
                engine::Transform* target) {
    _canUseSkills = false;
    _isReady = false;
    _skillIndex = 0;
    // Keeps the speed from before any ChangeSpeed factor, so SetSpeed has to be called before
    // Init.
    _baseSpeed = _speed;
    MonsterView* view = InitUnit(globalTimer, spawnPoint, target);
    if (!view) return;
    engine::Scene& scene = view->GetScene();

    // On a repeated Init, calls left from the previous one would raise the flags before the new
    // delays are over.
    KillDelays();
    // Without an engine there is no tween service to wait on, so both flags open at once.
    if (!scene.HasEngine()) {
        _isReady = true;
        _canUseSkills = true;
        return;
    }
    engine::TweenService& tweens = scene.GetEngine().GetTweens();
    std::weak_ptr<bool> alive = _alive;
    _readyCall = tweens.DelayedCall(ReadyDelay, [this, alive] {
        if (!alive.expired()) _isReady = true;
    });
    _skillsCall = tweens.DelayedCall(SkillsDelay, [this, alive] {
        if (!alive.expired()) _canUseSkills = true;
    });
}

void Boss::ChasePlayer() {
    if (_isDead || !_isReady) return;
    if (_canUseSkills) {
        if (_isUsingSkill) return;
        UseNextSkill();
    }
    MonsterUnit::ChasePlayer();
}

void Boss::UseNextSkill() {
    if (_skillList.empty()) return;
    if (_skillIndex >= static_cast<int>(_skillList.size())) _skillIndex = 0;
    skills::IMonsterSkill* skill = _skillList[static_cast<std::size_t>(_skillIndex)];
    _isUsingSkill = true;
    // An empty slot counts as a finished skill; otherwise _isUsingSkill would stay set and the
    // rotation would stop here.
    if (!skill) {
        SkillFinished();
        return;
    }
    engine::Promise<> use = skill->UseSkill(*this);
    // A skill that cools down answers at once: no continuation is made for it, so a boss
    // whose skills all cool down costs nothing per frame.
    if (!use.IsPending()) {
        SkillFinished();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    use.Then([this, alive] {
        if (!alive.expired()) SkillFinished();
    });
}

void Boss::SkillFinished() {
    if (!_isUsingSkill) return;
    _isUsingSkill = false;
    const int count = static_cast<int>(_skillList.size());
    // Wraps at the end of the list: with 3 skills, index 2 becomes (2 + 1) % 3 = 0.
    _skillIndex = count > 0 ? (_skillIndex + 1) % count : 0;
}

void Boss::ApplyDamage(float damage, bool isOneShot) {
    // For a one-shot the damage argument is ignored: at 500 current health TakeHit gets 50, at 450
    // it gets 45. When TakeHit answers false, no health update is sent.
    if (!TakeHit(isOneShot ? BombHealthShare * _health : damage)) return;
    const bool killed = _health <= 0.0f;
    if (killed) _health = 0.0f;
    // The bar hears the final 0 before the fight ends on the death below.
    OnBossHealthUpdated.Invoke(core::ToWholeNumber(_health));
    if (killed) Die();
}

void Boss::KillMonster() {
    // When MarkDead answers false the rest is skipped, so the skills are not stopped and the death
    // not played again.
    if (!MarkDead()) return;
    KillDelays();
    for (skills::IMonsterSkill* skill : _skillList)
        if (skill) skill->StopUseSkill();
    PlayDeath();
}

void Boss::KillDelays() {
    _readyCall.Kill();
    _skillsCall.Kill();
}

}  // namespace battle
