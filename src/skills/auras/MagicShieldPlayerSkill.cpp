/*
 * Feeds the per-level charge time, charge limit and block power to the shared shield code and
 * decides what happens when the shield breaks. Load and BuildViews prepare the tables and the
 * template; StartUsingSkill then sets the level's values before it begins using the view. Blocked
 * hits arrive at DamageBlocked.
 */
#include "skills/auras/MagicShieldPlayerSkill.h"

#include <algorithm>

#include "core/ConfigReader.h"
#include "skills/auras/MagicShieldPlayerSkillView.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<MagicShieldPlayerSkill> MagicShieldPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<MagicShieldPlayerSkill>();
    skill->LoadCommon(node, true);
    skill->LoadView(node);
    const int levels = skill->_maxSkillLevel;
    skill->_chargeTimeConfig = SkillValueReader::Floats(node["chargeTimeConfig"], levels);
    skill->_maxChargesAmountConfig =
        SkillValueReader::Ints(node["maxChargesAmountConfig"], levels, 1);
    const content::ConfigNode block = node["blockPowerConfig"];
    skill->_blockPowerConfig = SkillValueReader::Floats(block, levels);
    // Each check pairs a block power with the charge limit of the same level, so it stops at the
    // shorter table if the two differ in length.
    const std::size_t both =
        std::min(skill->_blockPowerConfig.size(), skill->_maxChargesAmountConfig.size());
    for (std::size_t i = 0; i < both; ++i)
        CheckBlock(block.At(i), skill->_maxChargesAmountConfig[i], skill->_blockPowerConfig[i]);
    return skill;
}

void MagicShieldPlayerSkill::BuildViews(engine::Scene& scene) {
    _playerSkillView = &MagicShieldPlayerSkillView::BuildTemplate(scene, ViewRadius());
}

void MagicShieldPlayerSkill::StartUsingSkill() {
    if (_skillLevel == 0) _skillLevel = 1;
    LoadLevel();
    BeginUsing(_playerSkillView);
}

void MagicShieldPlayerSkill::ContinueUsingSkill() {
    // After evolving, the charge timer is not attached again.
    if (!_isEvolved) AttachChargeTimer();
}

void MagicShieldPlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    LoadLevel();
}

void MagicShieldPlayerSkill::EvolveSkill() {
    _isEvolved = true;
    // StopUsingSkill has no evolved check here, unlike the deadly aura's, so it still runs with
    // the flag already set.
    StopUsingSkill();
}

void MagicShieldPlayerSkill::DamageBlocked(float /*damage*/) {
    // LoseCharge runs first, so the count is the one after the hit: from two charges the first hit
    // leaves one and returns, the second leaves none and goes on to hide the shield.
    if (!LoseCharge() || ChargesAmount() > 0) return;
    // Broken: the recharge starts over from nothing.
    ResetElapsedTime();
    HideShield();
}

void MagicShieldPlayerSkill::LoadLevel() {
    // The charges held stay as they are.
    const auto index = static_cast<std::size_t>(_skillLevel - 1);
    // Level 3 reads entry 2; a level outside a table keeps the previous values.
    if (index >= _chargeTimeConfig.size() || index >= _maxChargesAmountConfig.size() ||
        index >= _blockPowerConfig.size())
        return;
    SetValues(_chargeTimeConfig[index], _maxChargesAmountConfig[index], _blockPowerConfig[index]);
}

}  // namespace skills
