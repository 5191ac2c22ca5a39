/*
 * Sets up an aura with one fixed set of values. Load reads them, BuildViews sizes the template's
 * ring from the radius, so it must follow Load, and StartUsingSkill hands them to the base before
 * it shows the aura and attaches the reload check.
 */
#include "skills/auras/VampireAuraPlayerSkill.h"

#include "core/ConfigReader.h"
#include "skills/auras/VampireAuraPlayerSkillView.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<VampireAuraPlayerSkill> VampireAuraPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<VampireAuraPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_isEvolutionSkill = true;
    skill->_damageConfig = SkillValueReader::Float(node["damageConfig"]);
    skill->_reloadConfig = SkillValueReader::Float(node["reloadConfig"]);
    const content::ConfigNode radius = node["radiusConfig"];
    skill->_radiusConfig = SkillValueReader::Float(radius);
    // A missing node skips this range check.
    if (radius.Exists() && skill->_radiusConfig < AuraPlayerSkillView::RingRadius)
        radius.Fail("a radius of at least 1");
    return skill;
}

void VampireAuraPlayerSkill::BuildViews(engine::Scene& scene) {
    _playerSkillView = &VampireAuraPlayerSkillView::BuildTemplate(scene, _radiusConfig);
}

void VampireAuraPlayerSkill::StartUsingSkill() {
    // The single set of values counts as the highest level.
    _skillLevel = _maxSkillLevel;
    SetValues(_damageConfig, _reloadConfig, _radiusConfig);
    ShowAura(_playerSkillView);
    AttachReloadCheck();
}

}  // namespace skills
