/*
 * Builds the bubble object that shield views start from, under the scene's asset root, and hands
 * finished views back to the object pool.
 */
#include "skills/auras/ShieldPlayerSkillView.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace skills {

void ShieldPlayerSkillView::DestroyShield() {
    core::ObjectPoolExtensions::Recycle(this);
}

engine::GameObject& ShieldPlayerSkillView::BuildRoot(engine::Scene& scene, const char* name,
                                                     float radius) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    engine::GameObject& bubble = scene.CreateGameObject("Bubble", &root.GetTransform());
    // Only the child is scaled, so whatever a subclass hangs under the root keeps its own size.
    bubble.GetTransform().SetLocalScale({radius, radius, radius});
    return root;
}

}  // namespace skills
