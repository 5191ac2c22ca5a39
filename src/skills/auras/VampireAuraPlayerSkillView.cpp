/*
 * Assembles the aura template: a root, the view on it, and a trigger ring that the view is then
 * attached to.
 */
#include "skills/auras/VampireAuraPlayerSkillView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/auras/SkillVolumeBuilder.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

VampireAuraPlayerSkillView& VampireAuraPlayerSkillView::BuildTemplate(engine::Scene& scene,
                                                                      float radius) {
    engine::GameObject& root = BuildRoot(scene, "VampireAuraPlayerSkillView");
    auto& view = root.AddComponent<VampireAuraPlayerSkillView>();
    SkillTriggerRelay& ring =
        SkillVolumeBuilder::Build(scene, root.GetTransform(), "Aura", RingRadius);
    // The sphere is built at RingRadius and sized by scale: a radius of 3 stretches it threefold
    // along x and z and leaves the height alone.
    ring.GetTransform().SetLocalScale({radius, 1.0f, radius});
    view.AttachRing(ring);
    return view;
}

}  // namespace skills
