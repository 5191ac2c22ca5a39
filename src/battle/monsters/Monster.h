#pragma once
// An ordinary monster: walks straight at its target, hits the hero at a fixed cadence while
// touching it, and dies when its health runs out. Stats are set by the unit factory.
#include "battle/monsters/IMonster.h"
#include "engine/scene/Handle.h"

namespace engine {
class Time;
struct TransformPose;
}  // namespace engine

namespace battle {

class Monster : public IMonster {
  public:
    static constexpr float ChaseSpeedFactor = 0.7f;
    static constexpr float MinSpeedRoll = 0.5f;  // Init re-draws Speed in [0.5, 1.2] x Speed
    static constexpr float MaxSpeedRoll = 1.2f;

    Monster() = default;
    ~Monster() override;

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
    MonsterSpawnType GetMonsterSpawnType() const override { return _monsterSpawnType; }
    MonsterClass GetMonsterClass() const override { return MonsterClass::Standart; }
    MonsterSpeedType GetMonsterSpeedType() const { return _monsterSpeedType; }
    bool IsTouchingPlayer() const { return _keepAttack; }

    // Factory set-up. The view's object id becomes the MonsterID.
    void SetMonsterView(MonsterView& view);
    void SetDamage(float damage) { _damage = damage; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetAttackSpeed(float attackSpeed) { _attackSpeed = attackSpeed; }
    void SetAttackRadius(float attackRadius) { _attackRadius = attackRadius; }
    void SetAttackDelay(float attackDelay) { _attackDelay = attackDelay; }
    void SetExp(float exp) { _exp = exp; }
    void SetMonsterType(MonsterType type) { _monsterType = type; }
    void SetMonsterSpeedType(MonsterSpeedType type) { _monsterSpeedType = type; }
    void SetMonsterSpawnType(MonsterSpawnType type) { _monsterSpawnType = type; }

    void ApplyDamage(float damage, bool isOneShot) override;
    void KillMonster() override;
    void ChasePlayer() override;
    void PrefetchChase() const override;
    void ChangeSpeed(float /*speedFactor*/) override {}
    void SetPlayerID(int playerID) override;
    void SetDestroyColliderID(int destroyColliderID) override;
    void Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
              engine::Transform* target) override;

  private:
    void StartAttack();
    void StopAttack();
    void DestroyColliderExit();
    void AttackTick();
    void UnsubscribeView();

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
    MonsterType _monsterType = MonsterType::Weak;
    MonsterSpeedType _monsterSpeedType = MonsterSpeedType::Normal;
    MonsterSpawnType _monsterSpawnType = MonsterSpawnType::Standart;
};

}  // namespace battle
