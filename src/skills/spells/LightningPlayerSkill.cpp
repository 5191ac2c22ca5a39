/*
 * Strikes a target from the target provider when the reload check calls for it, with damage,
 * reload time and bolt looks set per level. Load reads the tables, BuildViews turns each width
 * into a bolt template, and StartUsingSkill loads the level, fills the pools and attaches the
 * check. Damage goes out through OnMonsterHit and does not depend on the bolt being shown.
 */
#include "skills/spells/LightningPlayerSkill.h"

#include <string>

#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/targeting/TargetProvider.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "skills/bow/SkillParentView.h"
#include "skills/spells/LightningBoltEffect.h"
#include "skills/spells/LightningPlayerSkillView.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<LightningPlayerSkill> LightningPlayerSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<LightningPlayerSkill>();
    skill->LoadCommon(node, true);
    const int levels = skill->_maxSkillLevel;
    const content::ConfigNode views = node["playerSkillView"];
    if (!views.IsArray() || static_cast<int>(views.Size()) < levels) {
        views.Fail("a list with one bolt per level");
    } else {
        // Entry i belongs to level i + 1. If the list is rejected, no widths are stored and
        // BoltTemplate gives null for every level.
        for (std::size_t i = 0; i < views.Size(); ++i)
            skill->_boltWidths.push_back(SkillValueReader::OptionalFloat(
                views.At(i), "width", LightningBoltEffect::DefaultWidth));
    }
    skill->_damageConfig = SkillValueReader::Floats(node["damageConfig"], levels);
    skill->_reloadConfig = SkillValueReader::Floats(node["reloadConfig"], levels);
    return skill;
}

void LightningPlayerSkill::BuildViews(engine::Scene& scene) {
    // Clearing first keeps entry and level in step when the views are built again; appended
    // templates would sit past the levels that look them up.
    _playerSkillView.clear();
    for (std::size_t i = 0; i < _boltWidths.size(); ++i) {
        const std::string name =
            std::string(ToString(_playerSkillKey)) + "View" + std::to_string(i + 1);
        _playerSkillView.push_back(
            &LightningPlayerSkillView::BuildTemplate(scene, name.c_str(), _boltWidths[i]));
    }
}

LightningPlayerSkillView* LightningPlayerSkill::BoltTemplate(int level) const {
    const auto index = static_cast<std::size_t>(level - 1);
    return level >= 1 && index < _playerSkillView.size() ? _playerSkillView[index] : nullptr;
}

void LightningPlayerSkill::Initialize(olm::quillon::Container& container,
                                      olm::quillon::EngineObjectContainer& objectContainer,
                                      int skillLevel) {
    _isEvolved = false;
    // The level is taken over only when Resolve succeeds; otherwise the old one stays, though the
    // evolved flag is already cleared.
    if (Resolve(container, objectContainer)) _skillLevel = skillLevel;
}

void LightningPlayerSkill::StartUsingSkill() {
    if (_skillLevel == 0) _skillLevel = 1;
    LoadLevel();
    // Pools are made for the templates of all levels at once, so LevelUpSkill has none to create:
    // five templates ask for five pools of two bolts.
    for (LightningPlayerSkillView* bolt : _playerSkillView)
        core::ObjectPoolExtensions::CreatePool(*bolt, BoltPoolSize);
    AttachReloadCheck();
}

void LightningPlayerSkill::ContinueUsingSkill() {
    if (!_isEvolved) AttachReloadCheck();
}

void LightningPlayerSkill::LevelUpSkill() {
    if (_skillLevel >= _maxSkillLevel) return;
    ++_skillLevel;
    LoadLevel();
}

void LightningPlayerSkill::EvolveSkill() {
    _isEvolved = true;
    DetachReloadCheck();
}

void LightningPlayerSkill::LoadLevel() {
    const auto index = static_cast<std::size_t>(_skillLevel - 1);
    // Level 1 reads entry 0. Level 0 wraps to a huge index and is turned away here, so the earlier
    // damage and reload stay.
    if (index >= _damageConfig.size() || index >= _reloadConfig.size()) return;
    SetValues(_damageConfig[index], _reloadConfig[index]);
}

void LightningPlayerSkill::Strike() {
    battle::IMonster* target = nullptr;
    // Leaving before SpendReload keeps the reload unspent while there is no target.
    if (!_targetProvider || !_targetProvider->TryGetTarget(target)) return;
    SpendReload();
    const int monsterID = target->GetMonsterID();
    battle::MonsterView* monsterView = target->GetMonsterView();
    LightningPlayerSkillView* bolt = BoltTemplate(_skillLevel);
    if (bolt && monsterView && _skillParent) {
        LightningPlayerSkillView* view =
            core::ObjectPoolExtensions::Spawn(*bolt, &_skillParent->GetTransform());
        if (view) view->LaunchLightning(monsterView->GetPositionForArrow());
    }
    // Sent last, since the hit may kill the monster and the bolt above still needs its view for
    // the aim point. It is sent even when no bolt could be spawned.
    OnMonsterHit.Invoke(monsterID, _damage);
}

}  // namespace skills
