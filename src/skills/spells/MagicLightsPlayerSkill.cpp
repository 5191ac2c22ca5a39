/*
 * Runs a skill of one fixed strength: a ring of lights spawned under the hero, whose contacts are
 * passed on as monster hits with the configured damage. Loading fills the look, BuildViews turns
 * it into a template, Initialize finds the hero, and StartUsingSkill needs both before it can
 * spawn. Pausing and continuing only detach and attach the hit handler, so the lights stay out
 * meanwhile.
 */
#include "skills/spells/MagicLightsPlayerSkill.h"

#include <string>

#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

namespace {
// Replaces whatever level Initialize was given as soon as the skill starts.
constexpr int FixedLevel = 1;
}

std::unique_ptr<MagicLightsPlayerSkill> MagicLightsPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<MagicLightsPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_isEvolutionSkill = true;
    skill->_damageConfig = SkillValueReader::Float(node["damageConfig"]);
    skill->_ballsCountConfig = SkillValueReader::Int(node["ballsCountConfig"], 1);
    skill->_rotationSpeedConfig = SkillValueReader::Float(node["rotationSpeedConfig"]);
    skill->_radiusConfig = SkillValueReader::Float(node["radiusConfig"]);
    const content::ConfigNode view = node["playerSkillView"];
    MagicLightsPlayerSkillView::Look& look = skill->_look;
    // The look's own value is the fallback, so a missing key keeps the default of 0.5.
    look.lightRadius = SkillValueReader::OptionalFloat(view, "lightRadius", look.lightRadius);
    look.height = SkillValueReader::OptionalFloat(view, "height", look.height);
    // The template is authored from the configured values: the view never changes them.
    look.count = skill->_ballsCountConfig;
    look.radius = skill->_radiusConfig;
    look.rotationSpeed = skill->_rotationSpeedConfig;
    return skill;
}

// The handler is bound to this skill, while the view belongs to the scene and may live longer;
// left attached, it would call into a destroyed object.
MagicLightsPlayerSkill::~MagicLightsPlayerSkill() {
    StopListening();
}

void MagicLightsPlayerSkill::BuildViews(engine::Scene& scene) {
    const std::string name = std::string(ToString(_playerSkillKey)) + "View";
    _playerSkillView = &MagicLightsPlayerSkillView::BuildTemplate(scene, name.c_str(), _look);
}

void MagicLightsPlayerSkill::Initialize(olm::quillon::Container& container,
                                        olm::quillon::EngineObjectContainer& /*objectContainer*/,
                                        int skillLevel) {
    _hero = battle::ResolveHero(container);
    _skillLevel = skillLevel;
}

void MagicLightsPlayerSkill::StartUsingSkill() {
    _skillLevel = FixedLevel;
    _damage = _damageConfig;
    _ballsCount = _ballsCountConfig;
    _radius = _radiusConfig;
    _rotationSpeed = _rotationSpeedConfig;
    engine::Transform* hero = _hero ? _hero->Position() : nullptr;
    // A second start while the ring is still out keeps that ring instead of spawning another.
    // Without a hero or a template nothing is spawned.
    if (!_ballsView.Get() && _playerSkillView && hero) {
        _ballsView = core::ObjectPoolExtensions::CreatePoolAndSpawn(
            *_playerSkillView, hero, engine::Vector3::Zero(), engine::Quaternion::Identity(), 0);
    }
    // Read back from the handle, so it is true for a reused ring and false when the spawn gave
    // nothing.
    _ballsSpawned = _ballsView.Get() != nullptr;
    Listen();
}

void MagicLightsPlayerSkill::StopUsingSkill() {
    // Detaching goes through the handle, so it must come before the handle is cleared.
    StopListening();
    if (MagicLightsPlayerSkillView* view = _ballsView.Get()) view->DestroyBalls();
    _ballsView = nullptr;
    _ballsSpawned = false;
}

void MagicLightsPlayerSkill::Listen() {
    if (MagicLightsPlayerSkillView* view = _ballsView.Get()) {
        // Removing first keeps a single subscription however often this runs, for example on a
        // start followed by a continue; two subscriptions would deal the damage twice per contact.
        view->OnMonsterHit.Remove<&MagicLightsPlayerSkill::Hit>(this);
        view->OnMonsterHit.Add<&MagicLightsPlayerSkill::Hit>(this);
    }
}

void MagicLightsPlayerSkill::StopListening() {
    if (MagicLightsPlayerSkillView* view = _ballsView.Get())
        view->OnMonsterHit.Remove<&MagicLightsPlayerSkill::Hit>(this);
}

}  // namespace skills
