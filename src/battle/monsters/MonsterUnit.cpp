#include "battle/monsters/MonsterUnit.h"

#include <type_traits>

#include "battle/bosses/IBoss.h"
#include "battle/monsters/MonsterView.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace battle {

template <class Contract>
MonsterUnit<Contract>::~MonsterUnit() {
    // A pooled view and the clock outlive the unit: leave no handler pointing at freed memory.
    Unsubscribe();
    // Still on the board only when the table itself goes; the board outlives its monsters.
    if (_chase.board) _chase.board->At(_chase.index).idle = true;
}

template <class Contract>
void MonsterUnit<Contract>::JoinChase(ChaseBoard& board, int index) {
    if constexpr (std::is_same_v<Contract, IMonster>) {
        board.Bind(index, _chase);
        SyncChase();
    }
}

template <class Contract>
void MonsterUnit<Contract>::SyncChase() {
    if (!_chase.board) return;
    ChaseBoard::Runner& r = _chase.board->At(_chase.index);
    r.pose = _pose;
    r.target = _target;
    r.time = _time;
    r.step = _speed * ChaseSpeedFactor;
    r.idle = _keepAttack || _isDead || !_target || !_time || !_pose;
}

template <class Contract>
void MonsterUnit<Contract>::SetMonsterView(MonsterView& view) {
    _view = &view;
    _transform = &view.GetTransform();
    _pose = &_transform->Pose();
    _monsterID = view.GetGameObject().GetInstanceID();
    SyncChase();
}

template <class Contract>
void MonsterUnit<Contract>::SetPlayerID(int playerID) {
    if (MonsterView* view = _view.Get()) view->PlayerID = playerID;
}

template <class Contract>
MonsterView* MonsterUnit<Contract>::InitUnit(core::GlobalTimer& globalTimer,
                                             engine::Vector3 spawnPoint,
                                             engine::Transform* target) {
    _target = target;
    _globalTimer = &globalTimer;
    MonsterView* view = _view.Get();
    if (!view) {
        SyncChase();
        return nullptr;
    }
    _transform = &view->GetTransform();
    _pose = &_transform->Pose();
    engine::Scene& scene = view->GetScene();
    _time = scene.HasEngine() ? &scene.GetEngine().GetTime() : nullptr;

    view->OnStartMonsterAttack.Add<&MonsterUnit::StartAttack>(this);
    view->OnStopMonsterAttack.Add<&MonsterUnit::StopAttack>(this);
    // The cadence handler joins the timer only while touching (StartAttack): a unit that is
    // not touching would only reset its accumulator to AttackDelay every tick, which
    // StartAttack does once. Thousands of walking monsters thus cost the timer nothing.
    _elapsedTime = _attackDelay;

    view->SetStats(_health, _damage);
    _transform->SetPosition(spawnPoint);
    SyncChase();
    return view;
}

template <class Contract>
void MonsterUnit<Contract>::PrefetchChase() const {
    if (_pose) __builtin_prefetch(_pose);
}

template <class Contract>
void MonsterUnit<Contract>::ChasePlayer() {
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

template <class Contract>
void MonsterUnit<Contract>::StartAttack() {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->SetAttackAnimation();
    if (_keepAttack) return;
    _keepAttack = true;
    SyncChase();
    _elapsedTime = _attackDelay;
    // Not on the timer yet: only a touch adds the handler and every way out removes it.
    if (_globalTimer) _globalTimer->OnEveryTick.Add<&MonsterUnit::AttackTick>(this);
}

template <class Contract>
void MonsterUnit<Contract>::StopAttack() {
    if (_isDead) return;
    if (MonsterView* view = _view.Get()) view->SetWalkAnimation();
    _keepAttack = false;
    SyncChase();
    _elapsedTime = _attackDelay;
    if (_globalTimer) _globalTimer->OnEveryTick.Remove<&MonsterUnit::AttackTick>(this);
}

template <class Contract>
void MonsterUnit<Contract>::AttackTick() {
    if (!_keepAttack) {
        _elapsedTime = _attackDelay;
        return;
    }
    if (_elapsedTime < _attackDelay) {
        _elapsedTime += _time ? _time->DeltaTime() : 0.0f;
        return;
    }
    _elapsedTime -= _attackDelay;
    this->OnAttackPlayer.Invoke(_monsterID);
}

template <class Contract>
bool MonsterUnit<Contract>::TakeHit(float loss) {
    if (_isDead) return false;
    if (MonsterView* view = _view.Get()) view->FlashHit();
    _health -= loss;
    return true;
}

template <class Contract>
void MonsterUnit<Contract>::ApplyDamage(float damage, bool isOneShot) {
    if (!TakeHit(isOneShot ? _health : damage)) return;
    if (_health <= 0.0f) Die();
}

template <class Contract>
void MonsterUnit<Contract>::Die() {
    this->KillMonster();
    this->OnMonsterDeath.Invoke(*this);
}

template <class Contract>
bool MonsterUnit<Contract>::MarkDead() {
    if (_isDead) return false;
    _isDead = true;
    SyncChase();
    return true;
}

template <class Contract>
void MonsterUnit<Contract>::PlayDeath() {
    Unsubscribe();
    if (MonsterView* view = _view.Get())
        view->StartDeath(engine::Random::Range(0.0f, MonsterView::MaxDeathDelay));
}

template <class Contract>
void MonsterUnit<Contract>::KillMonster() {
    if (MarkDead()) PlayDeath();
}

template <class Contract>
void MonsterUnit<Contract>::Unsubscribe() {
    if (_globalTimer) _globalTimer->OnEveryTick.Remove<&MonsterUnit::AttackTick>(this);
    MonsterView* view = _view.Get();
    if (!view) return;
    view->OnStartMonsterAttack.Remove<&MonsterUnit::StartAttack>(this);
    view->OnStopMonsterAttack.Remove<&MonsterUnit::StopAttack>(this);
}

template class MonsterUnit<IMonster>;
template class MonsterUnit<IBoss>;

}  // namespace battle
