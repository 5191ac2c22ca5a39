/*
 * Loads the evolved bow's single damage and reload pair from config and, on start, hands it to the
 * base before the base begins shooting.
 */
#include "skills/bow/DeadlyBowPlayerSkill.h"

#include "core/ConfigReader.h"

namespace skills {

std::unique_ptr<DeadlyBowPlayerSkill> DeadlyBowPlayerSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<DeadlyBowPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_isEvolutionSkill = true;
    skill->LoadView(node);
    skill->_damageConfig = node["damageConfig"].AsFloat();
    skill->_reloadConfig = node["reloadConfig"].AsFloat();
    // The negated comparison also turns away NaN, which would slip past a test for <= 0.
    if (!(skill->_damageConfig > 0.0f)) node["damageConfig"].Fail("a positive number");
    if (!(skill->_reloadConfig > 0.0f)) node["reloadConfig"].Fail("a positive number");
    return skill;
}

void DeadlyBowPlayerSkill::StartUsingSkill() {
    _skillLevel = _maxSkillLevel;
    SetValues(_damageConfig, _reloadConfig);
    BeginUsing();
}

}  // namespace skills
