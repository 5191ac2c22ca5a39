#pragma once
// An ordinary monster: walks straight at its target, hits the hero at a fixed cadence while
// touching it, and dies when its health runs out. Stats are set by the unit factory.
#include "battle/monsters/MonsterUnit.h"

namespace battle {

class Monster : public MonsterUnit<IMonster> {
  public:
    static constexpr float MinSpeedRoll = 0.5f;  // Init re-draws Speed in [0.5, 1.2] x Speed
    static constexpr float MaxSpeedRoll = 1.2f;

    Monster() : MonsterUnit(MonsterType::Weak) {}
    ~Monster() override;

    MonsterSpawnType GetMonsterSpawnType() const override { return _monsterSpawnType; }
    MonsterClass GetMonsterClass() const override { return MonsterClass::Standart; }
    MonsterSpeedType GetMonsterSpeedType() const { return _monsterSpeedType; }

    void SetMonsterSpeedType(MonsterSpeedType type) { _monsterSpeedType = type; }
    void SetMonsterSpawnType(MonsterSpawnType type) { _monsterSpawnType = type; }

    void ChangeSpeed(float /*speedFactor*/) override {}
    void SetDestroyColliderID(int destroyColliderID) override;
    void Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
              engine::Transform* target) override;

  private:
    void DestroyColliderExit();

    MonsterSpeedType _monsterSpeedType = MonsterSpeedType::Normal;
    MonsterSpawnType _monsterSpawnType = MonsterSpawnType::Standart;
};

}  // namespace battle
