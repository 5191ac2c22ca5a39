#pragma once
// Contract of a boss skill. Skill objects are configuration shared by every boss spawned from
// one kind; Initialize rebinds a skill to the boss of the current fight.
#include "engine/event/Event.h"
#include "engine/promise/Promise.h"

namespace battle {
class IMonster;
}
namespace olm::quillon {
class Container;
}

namespace skills {

struct MonsterSkillServices;

class IMonsterSkill {
  public:
    virtual ~IMonsterSkill() = default;

    // Declared for reporting hits on the hero; the skills damage the hero directly and never
    // raise it.
    engine::Event<int, float> OnPlayerHit;

    virtual int GetMonsterSkillID() const = 0;
    // Resolves the collaborators, binds the skill to `monster` and attaches its cooldown
    // counter to the game clock's second tick.
    virtual void Initialize(olm::quillon::Container& diContainer, battle::IMonster& monster) = 0;
    // The same with the collaborators at hand.
    virtual void Initialize(const MonsterSkillServices& services, battle::IMonster& monster) = 0;
    // Resolved at once when `monster` is dead or the skill cools down; otherwise when the
    // skill's action is over.
    virtual engine::Promise<> UseSkill(battle::IMonster& monster) = 0;
    // Detaches from the clock and clears what the skill left in the scene. A use still
    // pending resolves here.
    virtual void StopUseSkill() = 0;

  protected:
    IMonsterSkill() = default;
    IMonsterSkill(const IMonsterSkill&) = delete;
    IMonsterSkill& operator=(const IMonsterSkill&) = delete;
};

}  // namespace skills
