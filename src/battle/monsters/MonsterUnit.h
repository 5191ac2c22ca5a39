#pragma once
// What every enemy unit shares whatever its contract (IMonster or IBoss): the stats, the view,
// the chase toward the target, the attack cadence while touching the hero, damage and death.
#include "battle/monsters/ChaseBoard.h"
#include "battle/monsters/IMonster.h"
#include "engine/scene/Handle.h"

namespace engine {
class Time;
struct TransformPose;
}  // namespace engine

namespace battle {

// Instantiated for IMonster and IBoss in MonsterUnit.cpp.
template <class Contract>
class MonsterUnit : public Contract {
  public:
    static constexpr float ChaseSpeedFactor = 0.7f;

    ~MonsterUnit() override;

    int GetMonsterID() const override { return _monsterID; }
    float GetHealth() const override { return _health; }
    void SetHealth(float health) override { _health = health; }
    float GetDamage() const override { return _damage; }
    float GetSpeed() const override { return _speed; }
    float GetAttackSpeed() const override { return _attackSpeed; }
    float GetAttackRadius() const override { return _attackRadius; }
    float GetAttackDelay() const override { return _attackDelay; }
    float GetExp() const override { return _exp; }
    bool IsDead() const override { return _isDead; }
    MonsterView* GetMonsterView() const override { return _view.Get(); }
    MonsterType GetMonsterType() const override { return _monsterType; }
    bool IsTouchingPlayer() const { return _keepAttack; }

    // Factory set-up. The view's object id becomes the MonsterID.
    void SetMonsterView(MonsterView& view);
    void SetDamage(float damage) { _damage = damage; }
    void SetSpeed(float speed) {
        _speed = speed;
        SyncChase();
    }
    void SetAttackSpeed(float attackSpeed) { _attackSpeed = attackSpeed; }
    void SetAttackRadius(float attackRadius) { _attackRadius = attackRadius; }
    void SetAttackDelay(float attackDelay) { _attackDelay = attackDelay; }
    void SetExp(float exp) { _exp = exp; }
    void SetMonsterType(MonsterType type) { _monsterType = type; }
    void SetPlayerID(int playerID) override;

    // A one-shot takes all remaining health.
    void ApplyDamage(float damage, bool isOneShot) override;
    void KillMonster() override;
    // Walks straight at the target unless touching it.
    void ChasePlayer() override;
    void PrefetchChase() const override;
    // Ordinary monsters bind (their chase is ChasePlayer's); bosses chase on their own.
    void JoinChase(ChaseBoard& board, int index) override;

  protected:
    explicit MonsterUnit(MonsterType type) : _monsterType(type) {}

    // The common start of Init: follows `target`, hears the view's contacts, takes the stats
    // to the view and stands at `spawnPoint`. Null, and nothing done past the target and the
    // clock, when there is no view.
    MonsterView* InitUnit(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
                          engine::Transform* target);
    // Flashes the view and takes `loss` from the health; false (and nothing done) once dead.
    bool TakeHit(float loss);
    // Marks dead once; false when already dead.
    bool MarkDead();
    // After MarkDead: leaves the cadence and the view's contacts and plays the death.
    void PlayDeath();
    // The death of a hit: KillMonster, then OnMonsterDeath.
    void Die();
    // Contact with the hero: the attack animation, and the cadence starts with a hit.
    void StartAttack();
    // Copies what the chase reads to the board entry; after any change to it.
    void SyncChase();

    // What the per-frame chase reads, together at the front so it spans one cache line.
    engine::TransformPose* _pose = nullptr;  // _transform's
    engine::Transform* _target = nullptr;
    const engine::Time* _time = nullptr;
    float _speed = 0.0f;
    bool _keepAttack = false;  // touching the hero
    bool _isDead = false;

    engine::Handle<MonsterView> _view;
    engine::Transform* _transform = nullptr;
    core::GlobalTimer* _globalTimer = nullptr;
    int _monsterID = 0;
    float _health = 0.0f;
    float _damage = 0.0f;
    float _attackSpeed = 0.0f;
    float _attackRadius = 0.0f;
    float _attackDelay = 1.0f;
    float _exp = 0.0f;
    float _elapsedTime = 0.0f;  // attack cadence, seconds
    MonsterType _monsterType;
    ChaseBoard::Link _chase;

  private:
    void StopAttack();
    void AttackTick();
    void Unsubscribe();
};

}  // namespace battle
