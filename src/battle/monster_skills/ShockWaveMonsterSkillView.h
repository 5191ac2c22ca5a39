#pragma once
// The shock wave ring: a pooled trigger around the boss that grows while the boss charges; the
// hero inside when it stops growing is hit.
#include "battle/monster_skills/MonsterSkillTriggerView.h"
#include "engine/scene/Component.h"

namespace skills {

class ShockWaveMonsterSkillView final
    : public engine::ClonableComponent<ShockWaveMonsterSkillView, MonsterSkillTriggerView> {
  public:
    static constexpr float DefaultRadius = 1.0f;  // world units at scale 1

    ShockWaveMonsterSkillView() = default;
    ShockWaveMonsterSkillView(const ShockWaveMonsterSkillView& other) = default;

    static ShockWaveMonsterSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                    float radius);

    // Local scale back to (1, 1, 1).
    void ResetView();
};

}  // namespace skills
