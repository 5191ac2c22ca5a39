#pragma once
// What the passive skills share: they never attack, so stop, pause, continue, evolve and the
// death of a monster mean nothing to them, and they act only through their events. A stat buff
// raised before the skill has started (an equipment skill levelled by a second piece while no
// hero exists yet) is kept and raised when the skill starts, so that it is not lost.
#include <vector>

#include "skills/registry/PlayerSkillBase.h"

namespace skills {

class PassivePlayerSkillBase : public PlayerSkillBase {
  public:
    void Initialize(olm::quillon::Container& container,
                    olm::quillon::EngineObjectContainer& objectContainer, int skillLevel) override;
    void StopUsingSkill() override {}
    void PauseUsingSkill() override {}
    void ContinueUsingSkill() override {}
    void EvolveSkill() override {}
    void RemoveDeadMonster(int /*monsterID*/) override {}

    // Buffs waiting for the skill to start.
    int PendingBuffs() const { return static_cast<int>(_pendingBuffs.size()); }

  protected:
    PassivePlayerSkillBase() = default;

    // Raises the buff now once the skill has started, else keeps it for the start.
    void RaiseBuff(battle::ParameterType parameter, float value,
                   battle::StatModifyerType modifyerType);
    // Marks the skill started and raises the kept buffs, in the order they came.
    void BeginUsing();

  private:
    struct PendingBuff {
        battle::ParameterType parameter;
        float value;
        battle::StatModifyerType modifyerType;
    };

    std::vector<PendingBuff> _pendingBuffs;
    bool _isUsing = false;
};

}  // namespace skills
