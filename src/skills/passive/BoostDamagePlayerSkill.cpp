/*
 * Raises the damage buff a single time, when the skill is started, by a percentage read from
 * config.
 */
#include "skills/passive/BoostDamagePlayerSkill.h"

#include "core/ConfigReader.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<BoostDamagePlayerSkill> BoostDamagePlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<BoostDamagePlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_damageMultiplier = SkillValueReader::Float(node["damageMultiplier"]);
    return skill;
}

void BoostDamagePlayerSkill::StartUsingSkill() {
    BeginUsing();
    _skillLevel = _maxSkillLevel;
    // A boost of 25 is passed as 125, a factor of 1.25.
    RaiseBuff(battle::ParameterType::Damage, _damageMultiplier + 100.0f,
              battle::StatModifyerType::Total);
}

}  // namespace skills
