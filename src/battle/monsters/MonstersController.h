#pragma once
// The battle's live monsters: the table every skill and target list refers to, the relay of
// monster hits to the hero, the one entry point through which skills damage monsters, death
// handling (experience, kill counter, mini-boss and boss loot), the bomb and clearing.
#include <memory>
#include <vector>

#include "battle/monsters/DamageBySkill.h"
#include "battle/monsters/MonsterTable.h"
#include "container/Inject.h"
#include "engine/event/Event.h"

namespace battle {

class IDamageTextSpawner;
class IMonsterLoot;
class PlayerController;
class TargetProvider;

class MonstersController {
  public:
    QUILLON_INJECT(MonstersController, PlayerController& playerController,
                   TargetProvider& targetProvider);

    engine::Event<int> OnFragsChanged;  // kills so far
    engine::Event<int> OnMonsterDeath;  // the MonsterID that left the table

    // SpawnedMonstersBase: MonsterID -> IMonster, shared with the targeting.
    MonsterTable& GetSpawnedMonstersBase() { return _spawnedMonstersBase; }
    const MonsterTable& GetSpawnedMonstersBase() const { return _spawnedMonstersBase; }
    int GetFrags() const { return _frags; }
    void ResetFrags() { _frags = 0; }
    // This battle's hit points taken per skill; the wave spawner clears it with the kills.
    const DamageBySkill& GetDamageBySkill() const { return _damageBySkill; }
    void ResetDamageBySkill() { _damageBySkill.Reset(); }

    // Later features wire these; null means no drops, chests or damage numbers.
    void SetLoot(IMonsterLoot* loot) { _loot = loot; }
    void SetDamageTexts(IDamageTextSpawner* damageTexts) { _damageTexts = damageTexts; }

    // Takes ownership and listens to the monster's hits, death and despawn. Null when the
    // id is in the table already (the monster is then dropped).
    IMonster* RegisterMonster(std::unique_ptr<IMonster> monster);

    // Room for this many live monsters in the table and the walks over it.
    void Reserve(int monsters);

    // Once per frame: every live monster chases its target.
    void ActivateMonsters();
    // Ids not in the table are ignored. The hit points the monster loses (never more than it
    // had) are booked to `source`.
    void DealDamageToMonster(int monsterID, float damage,
                             skills::PlayerSkillKey source = skills::PlayerSkillKey::None);
    // Kills every live monster through the normal death (drops and kills counted).
    void ApplyBomb();
    // Kills every monster quietly: no drops, no kills, no OnMonsterDeath.
    void ClearAllMonsters();
    // Frees monsters that left the table; ActivateMonsters does it every frame.
    void ReleaseRemovedMonsters() { _spawnedMonstersBase.ReleaseRemoved(); }

  private:
    void Subscribe(IMonster& monster);
    void Unsubscribe(IMonster& monster);
    void AttackPlayer(int monsterID);
    void MonsterDeath(IMonster& monster);
    void DestroyColliderExit(IMonster& monster);
    void HandOutLoot(IMonster& monster);

    PlayerController& _playerController;
    TargetProvider& _targetProvider;
    IMonsterLoot* _loot = nullptr;
    IDamageTextSpawner* _damageTexts = nullptr;
    MonsterTable _spawnedMonstersBase;
    std::vector<IMonster*> _snapshot;  // reused by the walks that may change the table
    DamageBySkill _damageBySkill;
    int _frags = 0;
};

}  // namespace battle
