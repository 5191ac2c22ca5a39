#pragma once
// What a monster's death hands to the drops and chests of the battle. The drop and chest
// controllers of later features implement it; without one a death drops nothing.
namespace battle {

class IMonster;

class IMonsterLoot {
  public:
    virtual ~IMonsterLoot() = default;

    virtual void DropExp(IMonster& monster) = 0;
    virtual void DropFood(IMonster& monster) = 0;
    virtual void DropMagnet(IMonster& monster) = 0;
    virtual void SpawnMiniBossChest(IMonster& monster) = 0;
    virtual void SpawnBossChest(IMonster& monster) = 0;
};

}  // namespace battle
