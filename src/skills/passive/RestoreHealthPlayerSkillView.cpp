/*
 * Builds the effect's template, a game object under the scene's asset root with an Animator beside
 * the view component, and returns the view for pooling.
 */
#include "skills/passive/RestoreHealthPlayerSkillView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace skills {

RestoreHealthPlayerSkillView& RestoreHealthPlayerSkillView::BuildTemplate(engine::Scene& scene) {
    engine::GameObject& root =
        scene.CreateGameObject("RestoreHealthPlayerSkillView", &scene.AssetRoot().GetTransform());
    root.AddComponent<engine::Animator>();
    return root.AddComponent<RestoreHealthPlayerSkillView>();
}

}  // namespace skills
