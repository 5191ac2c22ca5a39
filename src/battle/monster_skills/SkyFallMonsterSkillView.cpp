/*
 * Builds the landing zone's template, a box trigger on the boss skill layer, and returns a used
 * zone to its pool.
 */
#include "battle/monster_skills/SkyFallMonsterSkillView.h"

#include "battle/monster_skills/MonsterSkillLayers.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace skills {

SkyFallMonsterSkillView& SkyFallMonsterSkillView::BuildTemplate(engine::Scene& scene,
                                                                const char* name, float radius) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    root.SetLayer(MonsterSkillLayers::BossSkills);
    auto& column = root.AddComponent<engine::BoxCollider>(
        engine::Vector3{2.0f * radius, ColumnHeight, 2.0f * radius});
    column.SetIsTrigger(true);
    // The centre sits 60 / 4 = 15 below the boss and half the height is 30, so the column runs
    // from 15 above it to 45 below. With the boss at height 20 it still reaches down to -25, past
    // the ground.
    column.SetCenter({0.0f, -ColumnHeight / 4.0f, 0.0f});
    root.AddComponent<engine::Animator>();
    return root.AddComponent<SkyFallMonsterSkillView>();
}

void SkyFallMonsterSkillView::ResetView() {
    core::ObjectPoolExtensions::Recycle(this);
}

}  // namespace skills
