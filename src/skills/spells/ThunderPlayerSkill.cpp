/*
 * Strikes several targets per cast: the damage is reported at once, while the view shows the bolts
 * one by one. The base class counts the reload and asks IsHeld, which stays true from the strike
 * until the view's promise resolves. A generation number ties each promise to the Initialize it
 * was launched under.
 */
#include "skills/spells/ThunderPlayerSkill.h"

#include <string>

#include "battle/monsters/IMonster.h"
#include "battle/targeting/TargetProvider.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "skills/bow/SkillParentView.h"
#include "skills/spells/LightningBoltEffect.h"
#include "skills/spells/SkillValueReader.h"
#include "skills/spells/ThunderPlayerSkillView.h"

namespace skills {

std::unique_ptr<ThunderPlayerSkill> ThunderPlayerSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<ThunderPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_isEvolutionSkill = true;
    skill->_boltWidth = SkillValueReader::OptionalFloat(node["playerSkillView"], "width",
                                                        LightningBoltEffect::DefaultWidth);
    skill->_damageConfig = SkillValueReader::Float(node["damageConfig"]);
    skill->_reloadConfig = SkillValueReader::Float(node["reloadConfig"]);
    skill->_targetsConfig = SkillValueReader::Int(node["targetsConfig"], 1);
    return skill;
}

void ThunderPlayerSkill::BuildViews(engine::Scene& scene) {
    const std::string name = std::string(ToString(_playerSkillKey)) + "View";
    _playerSkillView = &ThunderPlayerSkillView::BuildTemplate(scene, name.c_str(), _boltWidth);
}

void ThunderPlayerSkill::Initialize(olm::quillon::Container& container,
                                    olm::quillon::EngineObjectContainer& objectContainer,
                                    int skillLevel) {
    if (!Resolve(container, objectContainer)) return;
    _isUsing = false;
    // Outdates casts still being shown: one launched under generation 1 finds 2 when it ends and
    // leaves the flag alone.
    ++_generation;
    _skillLevel = skillLevel;
}

void ThunderPlayerSkill::StartUsingSkill() {
    _skillLevel = _maxSkillLevel;
    SetValues(_damageConfig, _reloadConfig);
    if (_playerSkillView) {
        core::ObjectPoolExtensions::CreatePool(*_playerSkillView, 1);
        // One cast uses one view but a bolt for each target, hence the two pool sizes.
        if (LightningBoltEffect* bolt = _playerSkillView->GetBoltTemplate())
            core::ObjectPoolExtensions::CreatePool(*bolt, _targetsConfig);
    }
    AttachReloadCheck();
}

void ThunderPlayerSkill::Strike() {
    // Leaving here spends no reload, so the strike can be tried again.
    if (!_targetProvider || !_targetProvider->TryGetTargets(_targetsConfig, true, _targets)) return;
    // Set before the launch, because the returned promise may already be resolved and its callback
    // clears this flag.
    _isUsing = true;
    // With a reload of 2 s and 2.1 s elapsed, 0.1 s counts towards the next cast.
    SpendReload();
    // Ids first: the hits below may kill the monsters.
    _targetIds.clear();
    for (const battle::IMonster* monster : _targets) _targetIds.push_back(monster->GetMonsterID());
    ThunderPlayerSkillView* view = nullptr;
    if (_playerSkillView && _skillParent)
        view = core::ObjectPoolExtensions::Spawn(*_playerSkillView, &_skillParent->GetTransform());
    if (view) {
        const unsigned generation = _generation;
        view->LaunchLightning(_targets).Then([this, generation] { CastShown(generation); });
    } else {
        _isUsing = false;  // nothing to wait for
    }
    // Comes after the launch, which still needs the living monsters to find their views and
    // positions. A target drawn twice has its id listed twice and takes the damage twice.
    for (int monsterID : _targetIds) OnMonsterHit.Invoke(monsterID, _damage);
}

void ThunderPlayerSkill::CastShown(unsigned generation) {
    if (generation == _generation) _isUsing = false;
}

}  // namespace skills
