/*
 * Stores part of each blocked hit and releases the store as a burst when the last charge is spent.
 * DamageBlocked fills _accumulatedDamage and starts Detonate; while the view's explosion grows,
 * its contacts go out through ExplosionHit with the stored factor. The view's promise then leads
 * to Detonated, which empties the store and hides the shield if no charge has returned. The
 * _detonation counter ties that late callback to the burst that started it.
 */
#include "skills/auras/SpikedShieldPlayerSkill.h"

#include "core/ConfigReader.h"
#include "skills/auras/SpikedShieldPlayerSkillView.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

namespace {

// The share of the absorbed damage the explosion returns; 0 makes a shield that only bursts.
float ReadConversion(const content::ConfigNode& node) {
    const float value = node.AsFloat();
    // Written as a negated comparison so that NaN is reported too.
    if (node.Exists() && !(value >= 0.0f)) node.Fail("a number of at least 0");
    return value;
}

}  // namespace

std::unique_ptr<SpikedShieldPlayerSkill> SpikedShieldPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<SpikedShieldPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_isEvolutionSkill = true;
    skill->LoadView(node);
    skill->_chargeTimeConfig = SkillValueReader::Float(node["chargeTimeConfig"]);
    skill->_maxChargesAmountConfig = SkillValueReader::Int(node["maxChargesAmountConfig"], 1);
    const content::ConfigNode block = node["blockPowerConfig"];
    skill->_blockPowerConfig = SkillValueReader::Float(block);
    if (block.Exists()) CheckBlock(block, skill->_maxChargesAmountConfig, skill->_blockPowerConfig);
    skill->_maxDamageConversionConfig = ReadConversion(node["maxDamageConversionConfig"]);
    return skill;
}

void SpikedShieldPlayerSkill::BuildViews(engine::Scene& scene) {
    _playerSkillView = &SpikedShieldPlayerSkillView::BuildTemplate(scene, ViewRadius());
}

void SpikedShieldPlayerSkill::Initialize(olm::quillon::Container& container,
                                         olm::quillon::EngineObjectContainer& objectContainer,
                                         int skillLevel) {
    // Raising the counter makes a callback still pending from the last battle stale.
    ++_detonation;
    _accumulatedDamage = 0.0f;
    ShieldSkillBase::Initialize(container, objectContainer, skillLevel);
}

void SpikedShieldPlayerSkill::StartUsingSkill() {
    _skillLevel = _maxSkillLevel;
    // The values must be set before BeginUsing, which passes the block power to the hero.
    CopyValues();
    BeginUsing(_playerSkillView);
}

void SpikedShieldPlayerSkill::StopUsingSkill() {
    ++_detonation;
    _accumulatedDamage = 0.0f;
    EndUsing();
}

void SpikedShieldPlayerSkill::LevelUpSkill() {
    if (_skillLevel < _maxSkillLevel) CopyValues();
}

void SpikedShieldPlayerSkill::CopyValues() {
    SetValues(_chargeTimeConfig, _maxChargesAmountConfig, _blockPowerConfig);
    _maxDamageConversion = _maxDamageConversionConfig;
}

void SpikedShieldPlayerSkill::DamageBlocked(float damage) {
    if (!LoseCharge()) return;
    // Dividing by the most charges spreads the conversion over a full set: with conversion 2 and 4
    // charges, a hit of 30 adds 15, and four such hits add 60.
    _accumulatedDamage += _maxDamageConversion / static_cast<float>(MaxChargesAmount()) * damage;
    if (ChargesAmount() > 0) return;
    // The next charge then takes a full charge time, counted from the break.
    ResetElapsedTime();
    Detonate();
}

void SpikedShieldPlayerSkill::Detonate() {
    const std::uint32_t detonation = ++_detonation;
    auto* view = static_cast<SpikedShieldPlayerSkillView*>(ShieldView());
    if (!view) {
        // With no view there is no explosion to wait for, so the store is emptied at once.
        Detonated(detonation);
        return;
    }
    view->DetonateShield().Then([this, detonation] { Detonated(detonation); });
}

void SpikedShieldPlayerSkill::Detonated(std::uint32_t detonation) {
    // If burst 3 is running and the skill stops, the counter becomes 4 and the callback carrying 3
    // does nothing.
    if (detonation != _detonation) return;
    // Emptied only after the growth has ended, because ExplosionHit reads the store at the moment
    // of contact.
    _accumulatedDamage = 0.0f;
    // A charge that came back while the explosion grew keeps the shield up.
    if (ChargesAmount() == 0) HideShield();
}

void SpikedShieldPlayerSkill::ViewShown(ShieldPlayerSkillView& view) {
    // The cast holds because BeginUsing was given this skill's own template type.
    static_cast<SpikedShieldPlayerSkillView&>(view)
        .OnMonsterHit.Add<&SpikedShieldPlayerSkill::ExplosionHit>(this);
}

void SpikedShieldPlayerSkill::ViewHidden(ShieldPlayerSkillView& view) {
    static_cast<SpikedShieldPlayerSkillView&>(view)
        .OnMonsterHit.Remove<&SpikedShieldPlayerSkill::ExplosionHit>(this);
}

}  // namespace skills
