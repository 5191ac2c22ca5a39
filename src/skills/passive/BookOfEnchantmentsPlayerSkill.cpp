/*
 * Raises the experience buff on start and again on level-up, until the highest level is reached.
 */
#include "skills/passive/BookOfEnchantmentsPlayerSkill.h"

#include "core/ConfigReader.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<BookOfEnchantmentsPlayerSkill> BookOfEnchantmentsPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<BookOfEnchantmentsPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_expMultiplier = SkillValueReader::Float(node["expMultiplier"]);
    return skill;
}

void BookOfEnchantmentsPlayerSkill::StartUsingSkill() {
    BeginUsing();
    if (_skillLevel == 0) _skillLevel = 1;
    Raise();
}

void BookOfEnchantmentsPlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    Raise();
}

void BookOfEnchantmentsPlayerSkill::Raise() {
    // The buff takes a percentage of the whole: a bonus of 20 is passed as 120, a factor of 1.2,
    // and three raises multiply to 1.728.
    RaiseBuff(battle::ParameterType::ExpMultiplier, _expMultiplier + 100.0f,
              battle::StatModifyerType::Total);
}

}  // namespace skills
