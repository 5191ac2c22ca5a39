#pragma once
// A loot stand-in that records which drops the deaths asked for, in order.
#include <string>
#include <vector>

#include "battle/monsters/IMonsterLoot.h"

namespace battle::testing {

class RecordingLoot final : public IMonsterLoot {
  public:
    void DropExp(IMonster&) override { calls.push_back("exp"); }
    void DropFood(IMonster&) override { calls.push_back("food"); }
    void DropMagnet(IMonster&) override { calls.push_back("magnet"); }
    void SpawnMiniBossChest(IMonster&) override { calls.push_back("miniboss chest"); }
    void SpawnBossChest(IMonster&) override { calls.push_back("boss chest"); }
    std::vector<std::string> calls;
};

}  // namespace battle::testing
