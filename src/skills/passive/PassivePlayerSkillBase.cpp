/*
 * Gates stat buffs on whether the skill has started: RaiseBuff queues them until BeginUsing sets
 * the flag and empties the queue, and from then on passes them straight to OnParameterBuff.
 */
#include "skills/passive/PassivePlayerSkillBase.h"

namespace skills {

void PassivePlayerSkillBase::Initialize(olm::quillon::Container& /*container*/,
                                        olm::quillon::EngineObjectContainer& /*objectContainer*/,
                                        int skillLevel) {
    _skillLevel = skillLevel;
    _isUsing = false;
    // Buffs queued before this call are dropped, so they cannot reach the next use.
    _pendingBuffs.clear();
}

void PassivePlayerSkillBase::RaiseBuff(battle::ParameterType parameter, float value,
                                       battle::StatModifyerType modifyerType) {
    if (!_isUsing) {
        _pendingBuffs.push_back({parameter, value, modifyerType});
        return;
    }
    OnParameterBuff.Invoke(parameter, value, modifyerType);
}

void PassivePlayerSkillBase::BeginUsing() {
    // Set before the loop, so a buff raised by a handler is not pushed into the vector being
    // iterated.
    _isUsing = true;
    for (const PendingBuff& buff : _pendingBuffs)
        OnParameterBuff.Invoke(buff.parameter, buff.value, buff.modifyerType);
    _pendingBuffs.clear();
}

}  // namespace skills
