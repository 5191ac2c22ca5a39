#include "battle/bosses/Boss.h"

#include "battle/monsters/MonsterView.h"
#include "core/GlobalTimer.h"
#include "core/WholeNumber.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "skills/monster/IMonsterSkill.h"
#include "skills/monster/MonsterSkillServices.h"

namespace battle {

Boss::Boss() : _alive(std::make_shared<bool>(true)) {}

Boss::~Boss() {
    // The pooled view and the clock outlive the boss: leave no handler behind. Its delayed
    // calls check the alive token instead, as the tween service may already be gone.
    Unsubscribe();
}

void Boss::SetMonsterView(MonsterView& view) {
    _view = &view;
    _transform = &view.GetTransform();
    _monsterID = view.GetGameObject().GetInstanceID();
}

void Boss::SetPlayerID(int playerID) {
    if (MonsterView* view = _view.Get()) view->PlayerID = playerID;
}

void Boss::InitializeSkills(olm::quillon::Container& container) {
    InitializeSkills(skills::MonsterSkillServices::Resolve(container));
}

void Boss::InitializeSkills(const skills::MonsterSkillServices& services) {
    for (skills::IMonsterSkill* skill : _skillList)
        if (skill) skill->Initialize(services, *this);
}

void Boss::Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
                engine::Transform* target) {
    _target = target;
    _globalTimer = &globalTimer;
    _canUseSkills = false;
    _isReady = false;
    _skillIndex = 0;
    _baseSpeed = _speed;
    MonsterView* view = _view.Get();
    if (!view) return;
    _transform = &view->GetTransform();
    engine::Scene& scene = view->GetScene();
    _time = scene.HasEngine() ? &scene.GetEngine().GetTime() : nullptr;

    view->OnStartMonsterAttack.Remove<&Boss::StartAttackPlayer>(this);
    view->OnStartMonsterAttack.Add<&Boss::StartAttackPlayer>(this);
    view->OnStopMonsterAttack.Remove<&Boss::StopAttackPlayer>(this);
    view->OnStopMonsterAttack.Add<&Boss::StopAttackPlayer>(this);
    _elapsedTime = _attackDelay;
    view->SetStats(_health, _damage);
    _transform->SetPosition(spawnPoint);

    KillDelays();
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
        if (_isDead) return;
    }
    if (_keepAttack || !_target || !_time || !_transform) return;
    const engine::Vector3 goal = _target->Position();
    const engine::Vector3 from = _transform->Position();
    const engine::Vector3 to =
        engine::Vector3::MoveTowards(from, goal, _speed * ChaseSpeedFactor * _time->DeltaTime());
    _transform->SetPosition(to);
    if ((goal - to).SqrMagnitude() > 1e-10f) _transform->SetLookDirection(goal - from);
}

void Boss::UseNextSkill() {
    if (_skillList.empty()) return;
    if (_skillIndex >= static_cast<int>(_skillList.size())) _skillIndex = 0;
    skills::IMonsterSkill* skill = _skillList[static_cast<std::size_t>(_skillIndex)];
    _isUsingSkill = true;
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
    _skillIndex = count > 0 ? (_skillIndex + 1) % count : 0;
}

void Boss::StartAttackPlayer() {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->SetAttackAnimation();
    if (_keepAttack) return;
    _keepAttack = true;
    _elapsedTime = _attackDelay;
    if (_globalTimer) {
        _globalTimer->OnEveryTick.Remove<&Boss::AttackTick>(this);
        _globalTimer->OnEveryTick.Add<&Boss::AttackTick>(this);
    }
}

void Boss::StopAttackPlayer() {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->SetWalkAnimation();
    _keepAttack = false;
    _elapsedTime = _attackDelay;
    if (_globalTimer) _globalTimer->OnEveryTick.Remove<&Boss::AttackTick>(this);
}

void Boss::AttackTick() {
    if (!_keepAttack) {
        _elapsedTime = _attackDelay;
        return;
    }
    if (_elapsedTime < _attackDelay) {
        _elapsedTime += _time ? _time->DeltaTime() : 0.0f;
        return;
    }
    _elapsedTime -= _attackDelay;
    OnAttackPlayer.Invoke(_monsterID);
}

void Boss::ApplyDamage(float damage, bool isOneShot) {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->FlashHit();
    _health -= isOneShot ? BombHealthShare * _health : damage;
    const bool killed = _health <= 0.0f;
    if (killed) _health = 0.0f;
    // The bar hears the final 0 before the fight ends on the death below.
    OnBossHealthUpdated.Invoke(core::ToWholeNumber(_health));
    if (!killed) return;
    KillMonster();
    OnMonsterDeath.Invoke(*this);
}

void Boss::KillMonster() {
    if (_isDead) return;
    _isDead = true;
    KillDelays();
    for (skills::IMonsterSkill* skill : _skillList)
        if (skill) skill->StopUseSkill();
    Unsubscribe();
    if (MonsterView* view = _view.Get())
        view->StartDeath(engine::Random::Range(0.0f, MonsterView::MaxDeathDelay));
}

void Boss::Unsubscribe() {
    if (_globalTimer) _globalTimer->OnEveryTick.Remove<&Boss::AttackTick>(this);
    MonsterView* view = _view.Get();
    if (!view) return;
    view->OnStartMonsterAttack.Remove<&Boss::StartAttackPlayer>(this);
    view->OnStopMonsterAttack.Remove<&Boss::StopAttackPlayer>(this);
}

void Boss::KillDelays() {
    _readyCall.Kill();
    _skillsCall.Kill();
}

}  // namespace battle
