#include "battle/monsters/Monster.h"

#include "battle/monsters/MonsterView.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace battle {

Monster::~Monster() {
    // A pooled view outlives this monster: leave no handler pointing at freed memory.
    UnsubscribeView();
    if (MonsterView* view = _view.Get())
        view->OnDestroyColliderExit.Remove<&Monster::DestroyColliderExit>(this);
    if (_globalTimer) _globalTimer->OnEveryTick.Remove<&Monster::AttackTick>(this);
}

void Monster::SetMonsterView(MonsterView& view) {
    _view = &view;
    _transform = &view.GetTransform();
    _pose = &_transform->Pose();
    _monsterID = view.GetGameObject().GetInstanceID();
}

void Monster::SetPlayerID(int playerID) {
    if (MonsterView* view = _view.Get()) view->PlayerID = playerID;
}

void Monster::SetDestroyColliderID(int destroyColliderID) {
    if (MonsterView* view = _view.Get()) view->DestroyColliderId = destroyColliderID;
}

void Monster::Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
                   engine::Transform* target) {
    _target = target;
    _globalTimer = &globalTimer;
    MonsterView* view = _view.Get();
    if (!view) return;
    _transform = &view->GetTransform();
    _pose = &_transform->Pose();
    engine::Scene& scene = view->GetScene();
    _time = scene.HasEngine() ? &scene.GetEngine().GetTime() : nullptr;

    view->OnStartMonsterAttack.Add<&Monster::StartAttack>(this);
    view->OnStopMonsterAttack.Add<&Monster::StopAttack>(this);
    view->OnDestroyColliderExit.Add<&Monster::DestroyColliderExit>(this);
    // The cadence handler joins the timer only while touching (StartAttack): a monster that
    // is not touching would only reset its accumulator to AttackDelay every tick, which
    // StartAttack does once. Thousands of walking monsters thus cost the timer nothing.
    _elapsedTime = _attackDelay;

    view->SetStats(_health, _damage);
    _transform->SetPosition(spawnPoint);
    _speed = engine::Random::Range(MinSpeedRoll * _speed, MaxSpeedRoll * _speed);
    view->SetAgentEnabled(false);
}

void Monster::PrefetchChase() const {
    if (_pose) __builtin_prefetch(_pose);
}

void Monster::ChasePlayer() {
    if (_keepAttack || _isDead || !_target || !_time || !_pose) return;
    // Through the pose record alone: the transform object stays out of the cache.
    using engine::Transform;
    const engine::Vector3 goal = _target->Position();
    const engine::Vector3 from = Transform::PositionOf(*_pose);
    const engine::Vector3 to =
        engine::Vector3::MoveTowards(from, goal, _speed * ChaseSpeedFactor * _time->DeltaTime());
    Transform::SetPositionOf(*_pose, to);
    // The way it walked is the way to the hero: one direction serves the move and the turn.
    if ((goal - to).SqrMagnitude() > 1e-10f) Transform::SetLookDirectionOf(*_pose, goal - from);
}

void Monster::StartAttack() {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->SetAttackAnimation();
    if (_keepAttack) return;
    _keepAttack = true;
    _elapsedTime = _attackDelay;
    if (_globalTimer) _globalTimer->OnEveryTick.Add<&Monster::AttackTick>(this);
}

void Monster::StopAttack() {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->SetWalkAnimation();
    _keepAttack = false;
    _elapsedTime = _attackDelay;
    if (_globalTimer) _globalTimer->OnEveryTick.Remove<&Monster::AttackTick>(this);
}

void Monster::AttackTick() {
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

void Monster::DestroyColliderExit() {
    if (MonsterView* view = _view.Get())
        view->OnDestroyColliderExit.Remove<&Monster::DestroyColliderExit>(this);
    OnDestroyColliderExit.Invoke(*this);
}

void Monster::ApplyDamage(float damage, bool isOneShot) {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->FlashHit();
    _health -= isOneShot ? _health : damage;
    if (_health <= 0.0f) {
        KillMonster();
        OnMonsterDeath.Invoke(*this);
    }
}

void Monster::KillMonster() {
    if (_isDead) return;
    _isDead = true;
    if (_globalTimer) _globalTimer->OnEveryTick.Remove<&Monster::AttackTick>(this);
    UnsubscribeView();
    if (MonsterView* view = _view.Get())
        view->StartDeath(engine::Random::Range(0.0f, MonsterView::MaxDeathDelay));
}

void Monster::UnsubscribeView() {
    MonsterView* view = _view.Get();
    if (!view) return;
    view->OnStartMonsterAttack.Remove<&Monster::StartAttack>(this);
    view->OnStopMonsterAttack.Remove<&Monster::StopAttack>(this);
}

}  // namespace battle
