/*
 * Builds the template of a ground mark, which the skills copy through the object pool.
 */
#include "battle/monster_skills/MonsterSpawnPointView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace skills {

MonsterSpawnPointView& MonsterSpawnPointView::BuildTemplate(engine::Scene& scene, const char* name,
                                                            float radius) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    // The skills set this trigger by name on a freshly spawned mark, so the string must stay the
    // same as theirs.
    root.AddComponent<engine::Animator>().AddParameter("Show",
                                                       engine::AnimatorParameterType::Trigger);
    auto& view = root.AddComponent<MonsterSpawnPointView>();
    view.Radius = radius;
    return view;
}

}  // namespace skills
