/*
 * Fires a one-shot animator trigger for each bolt and records where it was aimed, so the target
 * point outlives the target.
 */
#include "skills/spells/LightningBoltEffect.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace skills {

namespace {
// Must hash the same name that BuildTemplate registers, or Trigger would set an unknown parameter.
constexpr int StrikeHash = engine::Animator::StringToHash("Strike");
}

LightningBoltEffect& LightningBoltEffect::BuildTemplate(engine::Scene& scene, const char* name,
                                                        float width) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    root.AddComponent<engine::Animator>().AddParameter("Strike",
                                                       engine::AnimatorParameterType::Trigger);
    LightningBoltEffect& bolt = root.AddComponent<LightningBoltEffect>();
    bolt.SetWidth(width);
    return bolt;
}

void LightningBoltEffect::Trigger() {
    // A vanished destination leaves the previously stored point untouched; the count still rises.
    if (engine::GameObject* destination = _destination.Get())
        _lastDestinationPoint = destination->GetTransform().Position();
    ++_triggerCount;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger(StrikeHash);
}

}  // namespace skills
