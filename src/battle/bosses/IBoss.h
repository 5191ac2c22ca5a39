#pragma once
// Contract of a boss: a monster that reports its health to the boss bar, casts its monster
// skills in a fixed cyclic order and starts attacking on contact like any monster.
#include <vector>

#include "battle/monsters/IMonster.h"
#include "engine/event/Event.h"

namespace skills {
class IMonsterSkill;
}

namespace battle {

class IBoss : public IMonster {
  public:
    // Health truncated to a whole number, after every hit (0 once, on the killing hit).
    engine::Event<int> OnBossHealthUpdated;

    virtual const std::vector<skills::IMonsterSkill*>& GetSkillList() const = 0;
    virtual void StartAttackPlayer() = 0;
};

}  // namespace battle
