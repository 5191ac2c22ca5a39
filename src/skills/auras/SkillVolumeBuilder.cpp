/*
 * Creates sphere triggers for skill views and finds the sphere again from its relay, so a view
 * needs to keep only the relay pointer.
 */
#include "skills/auras/SkillVolumeBuilder.h"

#include "battle/monsters/BattleLayers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

SkillTriggerRelay& SkillVolumeBuilder::Build(engine::Scene& scene, engine::Transform& parent,
                                             const char* name, float radius) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    // The projectile layer pairs with monster bodies alone.
    object.SetLayer(battle::BattleLayers::Projectiles);
    object.AddComponent<engine::SphereCollider>(radius).SetIsTrigger(true);
    return object.AddComponent<SkillTriggerRelay>();
}

engine::SphereCollider& SkillVolumeBuilder::Volume(const SkillTriggerRelay& relay) {
    // The result is dereferenced unchecked: the relay must sit on the same object as a sphere, as
    // Build arranges.
    return *relay.GetGameObject().GetComponent<engine::SphereCollider>();
}

}  // namespace skills
