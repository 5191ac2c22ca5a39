#pragma once
// The deadly aura's ring round the hero; its size follows the skill's level.
#include "skills/auras/AuraPlayerSkillView.h"

namespace skills {

class DeadlyAuraPlayerSkillView final
    : public engine::ClonableComponent<DeadlyAuraPlayerSkillView, AuraPlayerSkillView> {
  public:
    DeadlyAuraPlayerSkillView() = default;
    DeadlyAuraPlayerSkillView(const DeadlyAuraPlayerSkillView& other) = default;

    // An inactive template under the scene's asset root.
    static DeadlyAuraPlayerSkillView& BuildTemplate(engine::Scene& scene);

    // The ring's local scale becomes (radius, 1, radius): world units of the ring's radius.
    void SetAuraRadius(float radius);
};

}  // namespace skills
