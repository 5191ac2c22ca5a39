#pragma once
// The boss of a boss fight: chases and hits the hero like a monster but never despawns, loses
// only a tenth of its health to a bomb, and from 3 s after its spawn casts its skills one
// after another in list order, standing still while one runs.
#include <memory>
#include <vector>

#include "battle/bosses/IBoss.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Time;
class TweenService;
}  // namespace engine
namespace olm::quillon {
class Container;
}
namespace skills {
struct MonsterSkillServices;
}

namespace battle {

class MonstersController;
class RandomPointsProvider;

class Boss final : public IBoss {
  public:
    static constexpr float ChaseSpeedFactor = 0.7f;
    static constexpr float ReadyDelay = 0.2f;       // game seconds before it moves
    static constexpr float SkillsDelay = 3.0f;      // game seconds before the first skill
    static constexpr float BombHealthShare = 0.1f;  // of the current health per bomb

    Boss();
    ~Boss() override;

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
    MonsterSpawnType GetMonsterSpawnType() const override { return MonsterSpawnType::Standart; }
    MonsterClass GetMonsterClass() const override { return MonsterClass::Boss; }
    const std::vector<skills::IMonsterSkill*>& GetSkillList() const override { return _skillList; }

    // Factory set-up. The view's object id becomes the MonsterID.
    void SetMonsterView(MonsterView& view);
    void SetDamage(float damage) { _damage = damage; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetAttackSpeed(float attackSpeed) { _attackSpeed = attackSpeed; }
    void SetAttackRadius(float attackRadius) { _attackRadius = attackRadius; }
    void SetAttackDelay(float attackDelay) { _attackDelay = attackDelay; }
    void SetExp(float exp) { _exp = exp; }
    void SetMonsterType(MonsterType type) { _monsterType = type; }
    void SetSkillList(std::vector<skills::IMonsterSkill*> skills) {
        _skillList = std::move(skills);
    }
    void SetMonstersController(MonstersController* monsters) { _monstersController = monsters; }
    void SetRandomPointsProvider(RandomPointsProvider* points) { _pointsProvider = points; }
    RandomPointsProvider* GetRandomPointsProvider() const { return _pointsProvider; }

    // Binds every skill of the list to this boss.
    void InitializeSkills(olm::quillon::Container& container);
    void InitializeSkills(const skills::MonsterSkillServices& services);

    void Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
              engine::Transform* target) override;
    void ChasePlayer() override;
    void ApplyDamage(float damage, bool isOneShot) override;
    void KillMonster() override;
    void ChangeSpeed(float speedFactor) override { _speed *= speedFactor; }
    void SetPlayerID(int playerID) override;
    // A boss never leaves the fight by walking away.
    void SetDestroyColliderID(int /*destroyColliderID*/) override {}
    void StartAttackPlayer() override;

    bool IsReady() const { return _isReady; }
    bool CanUseSkills() const { return _canUseSkills; }
    bool IsUsingSkill() const { return _isUsingSkill; }
    bool IsTouchingPlayer() const { return _keepAttack; }
    int GetSkillIndex() const { return _skillIndex; }
    float GetBaseSpeed() const { return _baseSpeed; }

  private:
    void StopAttackPlayer();
    void AttackTick();
    void UseNextSkill();
    void SkillFinished();
    void Unsubscribe();
    void KillDelays();

    engine::Handle<MonsterView> _view;
    engine::Transform* _transform = nullptr;
    engine::Transform* _target = nullptr;  // the hero
    const engine::Time* _time = nullptr;
    core::GlobalTimer* _globalTimer = nullptr;
    MonstersController* _monstersController = nullptr;
    RandomPointsProvider* _pointsProvider = nullptr;
    std::vector<skills::IMonsterSkill*> _skillList;  // configuration, not owned
    engine::TweenerHandle _readyCall;
    engine::TweenerHandle _skillsCall;
    // Skill promises and the boss's delayed calls may settle after it is gone; they check this.
    std::shared_ptr<bool> _alive;
    int _monsterID = 0;
    int _skillIndex = 0;
    float _health = 0.0f;
    float _damage = 0.0f;
    float _speed = 0.0f;
    float _baseSpeed = 0.0f;
    float _attackSpeed = 0.0f;
    float _attackRadius = 0.0f;
    float _attackDelay = 1.0f;
    float _exp = 0.0f;
    float _elapsedTime = 0.0f;  // attack cadence, seconds
    MonsterType _monsterType = MonsterType::Hard;
    bool _keepAttack = false;
    bool _isDead = false;
    bool _isUsingSkill = false;
    bool _isReady = false;
    bool _canUseSkills = false;
};

}  // namespace battle
