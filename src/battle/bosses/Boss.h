#pragma once
// The boss of a boss fight: chases and hits the hero like a monster but never despawns, loses
// only a tenth of its health to a bomb, and from 3 s after its spawn casts its skills one
// after another in list order, standing still while one runs.
#include <memory>
#include <vector>

#include "battle/bosses/IBoss.h"
#include "battle/monsters/MonsterUnit.h"
#include "engine/tween/TweenHandle.h"

namespace olm::quillon {
class Container;
}
namespace skills {
struct MonsterSkillServices;
}

namespace battle {

class MonstersController;
class RandomPointsProvider;

class Boss final : public MonsterUnit<IBoss> {
  public:
    static constexpr float ReadyDelay = 0.2f;       // game seconds before it moves
    static constexpr float SkillsDelay = 3.0f;      // game seconds before the first skill
    static constexpr float BombHealthShare = 0.1f;  // of the current health per bomb

    Boss();

    MonsterSpawnType GetMonsterSpawnType() const override { return MonsterSpawnType::Standart; }
    MonsterClass GetMonsterClass() const override { return MonsterClass::Boss; }
    const std::vector<skills::IMonsterSkill*>& GetSkillList() const override { return _skillList; }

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
    // Stands while a skill runs; otherwise chases like a monster.
    void ChasePlayer() override;
    // A one-shot (a bomb) takes only BombHealthShare of the current health.
    void ApplyDamage(float damage, bool isOneShot) override;
    void KillMonster() override;
    void ChangeSpeed(float speedFactor) override { _speed *= speedFactor; }
    // A boss never leaves the fight by walking away.
    void SetDestroyColliderID(int /*destroyColliderID*/) override {}
    void StartAttackPlayer() override { StartAttack(); }

    bool IsReady() const { return _isReady; }
    bool CanUseSkills() const { return _canUseSkills; }
    bool IsUsingSkill() const { return _isUsingSkill; }
    int GetSkillIndex() const { return _skillIndex; }
    float GetBaseSpeed() const { return _baseSpeed; }

  private:
    void UseNextSkill();
    void SkillFinished();
    void KillDelays();

    MonstersController* _monstersController = nullptr;
    RandomPointsProvider* _pointsProvider = nullptr;
    std::vector<skills::IMonsterSkill*> _skillList;  // configuration, not owned
    engine::TweenerHandle _readyCall;
    engine::TweenerHandle _skillsCall;
    // Skill promises and the boss's delayed calls may settle after it is gone; they check this.
    std::shared_ptr<bool> _alive;
    int _skillIndex = 0;
    float _baseSpeed = 0.0f;
    bool _isUsingSkill = false;
    bool _isReady = false;
    bool _canUseSkills = false;
};

}  // namespace battle
