/*
 * Builds the deadly aura's template, a root with the view and a ring child of local radius 1, and
 * sizes a ring through its scale.
 */
#include "skills/auras/DeadlyAuraPlayerSkillView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/auras/SkillVolumeBuilder.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

DeadlyAuraPlayerSkillView& DeadlyAuraPlayerSkillView::BuildTemplate(engine::Scene& scene) {
    engine::GameObject& root = BuildRoot(scene, "DeadlyAuraPlayerSkillView");
    auto& view = root.AddComponent<DeadlyAuraPlayerSkillView>();
    view.AttachRing(SkillVolumeBuilder::Build(scene, root.GetTransform(), "Aura", RingRadius));
    return view;
}

void DeadlyAuraPlayerSkillView::SetAuraRadius(float radius) {
    // A radius of 2.5 gives the scale (2.5, 1, 2.5), so the height does not change.
    if (engine::Transform* ring = Ring()) ring->SetLocalScale({radius, 1.0f, radius});
}

}  // namespace skills
