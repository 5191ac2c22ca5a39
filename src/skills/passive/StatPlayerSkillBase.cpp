/*
 * Turns a configured list with one entry per level into base multiplier buffs, which RaiseBuff
 * passes on at once or keeps until the skill starts.
 */
#include "skills/passive/StatPlayerSkillBase.h"

#include "core/ConfigReader.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

void StatPlayerSkillBase::LoadValues(const content::ConfigNode& node, std::string_view field) {
    LoadCommon(node, false);
    _multiplierConfig = SkillValueReader::Floats(node[field], _maxSkillLevel);
}

void StatPlayerSkillBase::StartUsingSkill() {
    BeginUsing();
    // Level 0 goes through LevelUpSkill, so a newly taken skill becomes level 1 and raises its
    // first entry.
    if (_skillLevel == 0) {
        LevelUpSkill();
        return;
    }
    RaiseBuff(_parameter, LevelValue(), battle::StatModifyerType::BaseMultiplier);
}

void StatPlayerSkillBase::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    RaiseBuff(_parameter, LevelValue(), battle::StatModifyerType::BaseMultiplier);
}

// Levels count from 1: level 2 reads index 1, and an entry of 1000 with a divisor of 100 gives 10.
// Level 0, or a level beyond the list, gives 0.
float StatPlayerSkillBase::LevelValue() const {
    const auto index = static_cast<std::size_t>(_skillLevel - 1);
    if (_skillLevel < 1 || index >= _multiplierConfig.size()) return 0.0f;
    return _multiplierConfig[index] / _divisor;
}

}  // namespace skills
