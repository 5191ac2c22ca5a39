/*
 * Builds the wave's template on the common trigger root and puts a wave back to its starting size;
 * the growth works on the local scale alone, so scale 1 restores the radius it was built with.
 */
#include "battle/monster_skills/ShockWaveMonsterSkillView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace skills {

ShockWaveMonsterSkillView& ShockWaveMonsterSkillView::BuildTemplate(engine::Scene& scene,
                                                                    const char* name,
                                                                    float radius) {
    return BuildRoot(scene, name, radius).AddComponent<ShockWaveMonsterSkillView>();
}

void ShockWaveMonsterSkillView::ResetView() {
    GetTransform().SetLocalScale(engine::Vector3::One());
}

}  // namespace skills
