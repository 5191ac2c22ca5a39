/*
 * Supplies the shooting base with a damage and a reload for the current level. Load reads both
 * lists, StartUsingSkill and LevelUpSkill move the level and hand its values on through LoadLevel,
 * and the base does the shooting. EvolveSkill stops the reload check, and its flag keeps
 * ContinueUsingSkill from attaching it again until the next Initialize.
 */
#include "skills/bow/BowPlayerSkill.h"

#include "container/Container.h"
#include "core/ConfigReader.h"
#include "skills/bow/BowPlayerSkillUpgrade.h"

namespace skills {

namespace {

// One positive value per level, at least `levels` of them.
std::vector<float> ReadLevels(const content::ConfigNode& node, int levels) {
    std::vector<float> values;
    if (!node.IsArray()) {
        node.Fail("a list of numbers");
        return values;
    }
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const content::ConfigNode entry = node.At(i);
        values.push_back(entry.AsFloat());
        // The negated comparison also catches NaN.
        if (!(values.back() > 0.0f)) entry.Fail("a positive number");
    }
    if (static_cast<int>(values.size()) < levels)
        node.Fail("at least maxSkillLevel (" + std::to_string(levels) + ") entries");
    return values;
}

}  // namespace

std::unique_ptr<BowPlayerSkill> BowPlayerSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<BowPlayerSkill>();
    skill->LoadCommon(node, true);
    skill->LoadView(node);
    // The list lengths are checked against _maxSkillLevel, so it must be set by this point.
    skill->_damageConfig = ReadLevels(node["damageConfig"], skill->_maxSkillLevel);
    skill->_reloadConfig = ReadLevels(node["reloadConfig"], skill->_maxSkillLevel);
    return skill;
}

void BowPlayerSkill::Initialize(olm::quillon::Container& container,
                                olm::quillon::EngineObjectContainer& objectContainer,
                                int skillLevel) {
    _isEvolved = false;
    _shotMode = container.Resolve<BowPlayerSkillUpgrade>();
    BowSkillBase::Initialize(container, objectContainer, skillLevel);
}

void BowPlayerSkill::StartUsingSkill() {
    if (_skillLevel != 0) {
        LoadLevel();
    } else if (_maxSkillLevel != 0) {
        // A skill started at level 0 is raised to 1, the first level that has values.
        _skillLevel = 1;
        LoadLevel();
    }
    BeginUsing();
}

void BowPlayerSkill::ContinueUsingSkill() {
    if (!_isEvolved) AttachReloadCheck();
}

void BowPlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    LoadLevel();
}

void BowPlayerSkill::EvolveSkill() {
    _isEvolved = true;
    DetachReloadCheck();
}

int BowPlayerSkill::RicochetCount() const {
    return _shotMode ? _shotMode->RicochetTargets : 0;
}

void BowPlayerSkill::LoadLevel() {
    // Levels past the configured lists keep the last values (loading guarantees enough).
    const auto index = static_cast<std::size_t>(_skillLevel - 1);
    // Level 3 reads index 2. Level 0 gives -1, which becomes a huge unsigned index and returns
    // here too.
    if (index >= _damageConfig.size() || index >= _reloadConfig.size()) return;
    SetValues(_damageConfig[index], _reloadConfig[index]);
}

}  // namespace skills
