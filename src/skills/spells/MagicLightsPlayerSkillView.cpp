/*
 * Builds the ring template and gathers the contacts of its lights into one event. The lights sit
 * on child objects, so their relays are subscribed to in Awake and LightHit passes the ids on to
 * the skill.
 */
#include "skills/spells/MagicLightsPlayerSkillView.h"

#include <vector>

#include "core/ObjectPoolExtensions.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/spells/FireBallsSetView.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

MagicLightsPlayerSkillView& MagicLightsPlayerSkillView::BuildTemplate(engine::Scene& scene,
                                                                      const char* name,
                                                                      const Look& look) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    auto& view = root.AddComponent<MagicLightsPlayerSkillView>();
    view._lights = &FireBallsSetView::Build(scene, root.GetTransform(), look.count,
                                            look.lightRadius, look.height, look.radius);
    // The speed is set on the template, and no later call here changes it.
    view._lights->SetSpeed(look.rotationSpeed);
    return view;
}

void MagicLightsPlayerSkillView::DestroyBalls() {
    core::ObjectPoolExtensions::Recycle(this);
}

void MagicLightsPlayerSkillView::Awake() {
    // Once per pooled copy.
    std::vector<SkillTriggerRelay*> lights;
    GetGameObject().GetComponentsInChildren(lights, true);
    // Copied relays start without listeners, so a template's subscriptions would not carry over
    // and each copy makes its own.
    for (SkillTriggerRelay* light : lights)
        light->OnEnter.Add<&MagicLightsPlayerSkillView::LightHit>(this);
}

void MagicLightsPlayerSkillView::RemapReferences(const engine::CloneMap& map) {
    // Points the copy at its own ring instead of the template's.
    _lights = map.Remap(_lights);
}

}  // namespace skills
