#pragma once
// The magic shield's bubble round the hero while it holds a charge; no behaviour of its own.
#include "engine/scene/GameObject.h"
#include "skills/auras/ShieldPlayerSkillView.h"

namespace skills {

class MagicShieldPlayerSkillView final
    : public engine::ClonableComponent<MagicShieldPlayerSkillView, ShieldPlayerSkillView> {
  public:
    MagicShieldPlayerSkillView() = default;
    MagicShieldPlayerSkillView(const MagicShieldPlayerSkillView& other) = default;

    // An inactive template under the scene's asset root.
    static MagicShieldPlayerSkillView& BuildTemplate(engine::Scene& scene, float radius) {
        return BuildRoot(scene, "MagicShieldPlayerSkillView", radius)
            .AddComponent<MagicShieldPlayerSkillView>();
    }
};

}  // namespace skills
