/*
 * Passes the enter and exit events of a ring's trigger on to the view's own events while the view
 * is enabled. AttachRing supplies the trigger and transform on the template; a clone first copies
 * those pointers and then has RemapReferences turn them to its own ring.
 */
#include "skills/auras/AuraPlayerSkillView.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/auras/SkillVolumeBuilder.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

// Until RemapReferences runs, both pointers still refer to the source's ring.
AuraPlayerSkillView::AuraPlayerSkillView(const AuraPlayerSkillView& other)
    : engine::Component(other), _aura(other._aura), _trigger(other._trigger) {
    SetReceivesFrameCallbacks(false);
}

engine::GameObject& AuraPlayerSkillView::BuildRoot(engine::Scene& scene, const char* name) {
    return scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
}

void AuraPlayerSkillView::AttachRing(SkillTriggerRelay& ring) {
    _trigger = &ring;
    _aura = &ring.GetTransform();
}

void AuraPlayerSkillView::DestroyAura() {
    core::ObjectPoolExtensions::Recycle(this);
}

void AuraPlayerSkillView::OnEnable() {
    if (!_trigger) return;
    _trigger->OnEnter.Add<&AuraPlayerSkillView::Entered>(this);
    _trigger->OnExit.Add<&AuraPlayerSkillView::Exited>(this);
}

void AuraPlayerSkillView::OnDisable() {
    if (!_trigger) return;
    // Mirrors OnEnable, so a view that is enabled again does not receive each crossing twice.
    _trigger->OnEnter.Remove<&AuraPlayerSkillView::Entered>(this);
    _trigger->OnExit.Remove<&AuraPlayerSkillView::Exited>(this);
}

void AuraPlayerSkillView::RemapReferences(const engine::CloneMap& map) {
    _aura = map.Remap(_aura);
    _trigger = map.Remap(_trigger);
}

}  // namespace skills
