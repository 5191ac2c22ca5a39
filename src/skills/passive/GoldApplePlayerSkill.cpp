/*
 * Counts up a reload on the game clock and, when it is full, announces a heal of the level's
 * percentage through OnRestoreHealthPercent. Starting or levelling up loads the percentage and
 * fills the reload, so a heal follows on the next tick. Detaching leaves the elapsed time alone,
 * so a paused skill continues its reload where it stopped.
 */
#include "skills/passive/GoldApplePlayerSkill.h"

#include "container/Container.h"
#include "core/ConfigReader.h"
#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<GoldApplePlayerSkill> GoldApplePlayerSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<GoldApplePlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_healPowerConfig =
        SkillValueReader::Ints(node["healPowerConfig"], skill->_maxSkillLevel, 1);
    skill->_reloadTime = SkillValueReader::Float(node["reloadTime"]);
    return skill;
}

GoldApplePlayerSkill::~GoldApplePlayerSkill() {
    DetachHealCheck();
}

void GoldApplePlayerSkill::Initialize(olm::quillon::Container& container,
                                      olm::quillon::EngineObjectContainer& objectContainer,
                                      int skillLevel) {
    // Done before the timer pointer is replaced, so the check is removed from the timer it was
    // added to.
    DetachHealCheck();
    _globalTimer = container.Resolve<core::GlobalTimer>();
    _deltaTime = container.Resolve<core::IDeltaTimeSource>();
    PassivePlayerSkillBase::Initialize(container, objectContainer, skillLevel);
}

void GoldApplePlayerSkill::StartUsingSkill() {
    if (_skillLevel == 0) _skillLevel = 1;
    LoadLevel();
    AttachHealCheck();
}

void GoldApplePlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    LoadLevel();
}

void GoldApplePlayerSkill::LoadLevel() {
    const auto index = static_cast<std::size_t>(_skillLevel - 1);
    // Level 1 reads entry 0; an index beyond the table, including the wrapped -1 of level 0, keeps
    // the previous percentage.
    if (index < _healPowerConfig.size()) _healPower = _healPowerConfig[index];
    // A full reload: the next tick heals.
    _elapsedTime = _reloadTime;
}

void GoldApplePlayerSkill::HealCheck() {
    if (_elapsedTime < _reloadTime) {
        _elapsedTime += _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
        return;
    }
    // The overshoot is kept: 5.2 s elapsed on a 5 s reload leaves 0.2 s towards the next heal.
    _elapsedTime -= _reloadTime;
    OnRestoreHealthPercent.Invoke(_healPower);
}

void GoldApplePlayerSkill::AttachHealCheck() {
    if (!_globalTimer) return;
    _globalTimer->OnEveryTick.Add<&GoldApplePlayerSkill::HealCheck>(this);
    _attached = true;
}

void GoldApplePlayerSkill::DetachHealCheck() {
    if (_attached && _globalTimer)
        _globalTimer->OnEveryTick.Remove<&GoldApplePlayerSkill::HealCheck>(this);
    _attached = false;
}

}  // namespace skills
