#pragma once
// The vampire aura's ring round the hero; it keeps the size it was built with.
#include "skills/auras/AuraPlayerSkillView.h"

namespace skills {

class VampireAuraPlayerSkillView final
    : public engine::ClonableComponent<VampireAuraPlayerSkillView, AuraPlayerSkillView> {
  public:
    VampireAuraPlayerSkillView() = default;
    VampireAuraPlayerSkillView(const VampireAuraPlayerSkillView& other) = default;

    // An inactive template whose ring has `radius` world units (at least 1).
    static VampireAuraPlayerSkillView& BuildTemplate(engine::Scene& scene, float radius);
};

}  // namespace skills
