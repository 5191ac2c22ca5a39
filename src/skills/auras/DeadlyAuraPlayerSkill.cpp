/*
 * Supplies the per-level damage, interval and radius to the shared aura code and sizes the ring to
 * match. Load fills the tables and BuildViews makes the template, both needed before
 * StartUsingSkill can show a ring. Starting and levelling up both go through LoadLevel.
 */
#include "skills/auras/DeadlyAuraPlayerSkill.h"

#include "core/ConfigReader.h"
#include "skills/auras/DeadlyAuraPlayerSkillView.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<DeadlyAuraPlayerSkill> DeadlyAuraPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<DeadlyAuraPlayerSkill>();
    // Comes first because it sets _maxSkillLevel, the length the tables are read against.
    skill->LoadCommon(node, true);
    const int levels = skill->_maxSkillLevel;
    skill->_damageConfig = SkillValueReader::Floats(node["damageConfig"], levels);
    skill->_reloadConfig = SkillValueReader::Floats(node["reloadConfig"], levels);
    const content::ConfigNode radius = node["radiusConfig"];
    skill->_radiusConfig = SkillValueReader::Floats(radius, levels);
    for (std::size_t i = 0; i < skill->_radiusConfig.size(); ++i)
        if (skill->_radiusConfig[i] < AuraPlayerSkillView::RingRadius)
            radius.At(i).Fail("a radius of at least 1");
    return skill;
}

void DeadlyAuraPlayerSkill::BuildViews(engine::Scene& scene) {
    _playerSkillView = &DeadlyAuraPlayerSkillView::BuildTemplate(scene);
}

void DeadlyAuraPlayerSkill::StartUsingSkill() {
    if (_skillLevel == 0) _skillLevel = 1;
    LoadLevel();
    ShowAura(_playerSkillView);
    // On a first start LoadLevel ran before there was a ring, so the new one gets its size here.
    if (DeadlyAuraPlayerSkillView* view = ShownView()) view->SetAuraRadius(Radius());
    AttachReloadCheck();
}

void DeadlyAuraPlayerSkill::StopUsingSkill() {
    if (AuraSpawned() && !_isEvolved) HideAura();
}

void DeadlyAuraPlayerSkill::ContinueUsingSkill() {
    // A pause takes away only the timer; the ring stayed and kept its list current, so attaching
    // again is enough.
    if (!_isEvolved) AttachReloadCheck();
}

void DeadlyAuraPlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    LoadLevel();
}

void DeadlyAuraPlayerSkill::EvolveSkill() {
    // Must precede the flag: StopUsingSkill does nothing once _isEvolved is set, and the ring
    // would stay.
    StopUsingSkill();
    _isEvolved = true;
}

void DeadlyAuraPlayerSkill::LoadLevel() {
    const auto index = static_cast<std::size_t>(_skillLevel - 1);
    // Level 1 reads entry 0. Level 0 wraps to a huge index and is refused here, leaving the old
    // values.
    if (index >= _damageConfig.size() || index >= _reloadConfig.size() ||
        index >= _radiusConfig.size())
        return;
    SetValues(_damageConfig[index], _reloadConfig[index], _radiusConfig[index]);
    // Monsters the larger ring now covers come in through their enter events.
    if (DeadlyAuraPlayerSkillView* view = ShownView()) view->SetAuraRadius(Radius());
}

DeadlyAuraPlayerSkillView* DeadlyAuraPlayerSkill::ShownView() const {
    // The cast holds because this class passes ShowAura only its own template type; null stays
    // null.
    return static_cast<DeadlyAuraPlayerSkillView*>(AuraView());
}

}  // namespace skills
