/*
 * Reads the heal percentage from the configuration, and on start shows a short effect on the hero
 * and raises OnRestoreHealthPercent. The healing itself is done by PlayerSkillsController, which
 * handles that event and therefore has to subscribe before StartUsingSkill runs. BuildViews
 * supplies the effect's template and Initialize the hero; the effect needs both, the event
 * neither.
 */
#include "skills/passive/RestoreHealthPlayerSkill.h"

#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"
#include "skills/passive/RestoreHealthPlayerSkillView.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

std::unique_ptr<RestoreHealthPlayerSkill> RestoreHealthPlayerSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<RestoreHealthPlayerSkill>();
    skill->LoadCommon(node, false);
    skill->_restoreHealthPercent = SkillValueReader::Int(node["restoreHealthPercent"], 1);
    return skill;
}

void RestoreHealthPlayerSkill::BuildViews(engine::Scene& scene) {
    _playerSkillView = &RestoreHealthPlayerSkillView::BuildTemplate(scene);
}

void RestoreHealthPlayerSkill::Initialize(olm::quillon::Container& container,
                                          olm::quillon::EngineObjectContainer& objectContainer,
                                          int skillLevel) {
    _hero = battle::ResolveHero(container);
    PassivePlayerSkillBase::Initialize(container, objectContainer, skillLevel);
}

void RestoreHealthPlayerSkill::StartUsingSkill() {
    ShowEffect();
    OnRestoreHealthPercent.Invoke(_restoreHealthPercent);
}

void RestoreHealthPlayerSkill::ShowEffect() {
    engine::Transform* hero = _hero ? _hero->Position() : nullptr;
    // Without a template or a hero transform only the effect is skipped: StartUsingSkill still
    // raises the heal event afterwards.
    if (!_playerSkillView || !hero) return;
    core::ObjectPoolExtensions::CreatePool(*_playerSkillView, 1);
    RestoreHealthPlayerSkillView* effect =
        core::ObjectPoolExtensions::Spawn(*_playerSkillView, hero);
    if (!effect) return;
    engine::Scene& scene = effect->GetScene();
    if (!scene.HasEngine()) return;
    // The view may be gone before the 1.5 s are over, so the delayed call captures a handle
    // instead of the raw pointer and recycles only if Get still answers a view.
    engine::Handle<RestoreHealthPlayerSkillView> shown(effect);
    scene.GetEngine()
        .GetTweens()
        .DelayedCall(
            EffectSeconds,
            [shown] {
                if (RestoreHealthPlayerSkillView* view = shown.Get())
                    core::ObjectPoolExtensions::Recycle(view);
            },
            true)
        .SetTarget(*effect);
}

}  // namespace skills
