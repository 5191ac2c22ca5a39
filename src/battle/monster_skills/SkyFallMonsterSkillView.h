#pragma once
// The sky fall's landing zone: a pooled trigger carried under the leaping boss, a square column
// (its shadow) reaching from above the boss down past the ground, so whether the hero stands
// in it does not depend on how far the boss had fallen at the last contact step; the hero
// inside when the boss lands is hit.
#include "battle/monster_skills/MonsterSkillTriggerView.h"
#include "engine/scene/Component.h"

namespace skills {

class SkyFallMonsterSkillView final
    : public engine::ClonableComponent<SkyFallMonsterSkillView, MonsterSkillTriggerView> {
  public:
    static constexpr float DefaultRadius = 3.0f;  // half the column's width, world units
    static constexpr float ColumnHeight = 60.0f;  // centred ColumnHeight / 4 below the boss

    SkyFallMonsterSkillView() = default;
    SkyFallMonsterSkillView(const SkyFallMonsterSkillView& other) = default;

    static SkyFallMonsterSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                  float radius);

    // Back to its pool.
    void ResetView();
};

}  // namespace skills
