/*
 * Shows a cast as a timed sequence of bolts. LaunchLightning notes a view and a position for each
 * target, then queues one StrikeAt per entry; each strike spawns a bolt from the bolt pool, aims
 * it and sends it back after a delay. When the sequence completes, Finish returns the view itself
 * to its pool.
 */
#include "skills/spells/ThunderPlayerSkillView.h"

#include <string>

#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "skills/spells/LightningBoltEffect.h"

namespace skills {

ThunderPlayerSkillView& ThunderPlayerSkillView::BuildTemplate(engine::Scene& scene,
                                                              const char* name, float boltWidth) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    auto& view = root.AddComponent<ThunderPlayerSkillView>();
    engine::GameObject& horizontal =
        scene.CreateGameObject("HorizontalLightningBolt", &root.GetTransform());
    view._horizontalLightningBolt = &horizontal.AddComponent<LightningBoltEffect>();
    view._horizontalLightningBolt->SetWidth(boltWidth);
    const std::string boltName = std::string(name) + "Bolt";
    // The bolt template is a separate object, not a child of this view, so bolts can be pooled and
    // recycled independently of the cast that spawned them.
    view._lightningBolt = &LightningBoltEffect::BuildTemplate(scene, boltName.c_str(), boltWidth);
    return view;
}

engine::Promise<> ThunderPlayerSkillView::LaunchLightning(
    const std::vector<battle::IMonster*>& targets) {
    // The earlier sequence goes first: its callbacks index into the strike list, which is about to
    // be refilled with other targets.
    if (engine::Sequence* earlier = _launchTween.Get()) earlier->Kill();
    _launchTween.Reset();
    _strikes.clear();
    for (const battle::IMonster* monster : targets) {
        battle::MonsterView* view = monster ? monster->GetMonsterView() : nullptr;
        // Targets without a view are skipped, so they take up no time in the sequence.
        if (view) _strikes.push_back({view, view->GetTransform().Position()});
    }
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) return engine::Promise<>::Resolved();
    engine::TweenService& tweens = scene.GetEngine().GetTweens();
    engine::Sequence& cast = tweens.CreateSequence();
    for (std::size_t i = 0; i < _strikes.size(); ++i) {
        // The index is captured rather than the entry. Three strikes fall at 0, 0.3 and 0.6 s, and
        // the cast completes at 0.9 s, after the last pause.
        cast.AppendCallback([this, i] { StrikeAt(i); });
        cast.AppendInterval(StrikeInterval);
    }
    // Completion means the view is alive; a cast cut short only resolves its promise.
    cast.SetTarget(*this).OnComplete([this] { Finish(); });
    _launchTween = cast;
    return cast.AsPromise();
}

void ThunderPlayerSkillView::StrikeAt(std::size_t index) {
    if (index >= _strikes.size() || !_lightningBolt) return;
    const Strike& strike = _strikes[index];
    battle::MonsterView* target = strike.view.Get();
    // The position is read at the moment of the strike, so a target that has moved since the
    // launch is hit where it now stands.
    const engine::Vector3 at = target ? target->GetTransform().Position() : strike.lastPosition;
    LightningBoltEffect* bolt = core::ObjectPoolExtensions::Spawn(*_lightningBolt, nullptr, at);
    if (!bolt) return;
    bolt->SetCamera(engine::Camera::Main(GetScene(), _camera));
    // With the view gone the bolt has no object to follow and plays at the last known position.
    bolt->SetDestination(target ? &target->GetGameObject() : nullptr);
    bolt->Trigger();
    core::ObjectPoolExtensions::Recycle(bolt, BoltSeconds);
}

void ThunderPlayerSkillView::Finish() {
    // The handle is dropped before recycling, so the pooled view no longer refers to the finished
    // cast.
    _launchTween.Reset();
    core::ObjectPoolExtensions::Recycle(this);
}

void ThunderPlayerSkillView::OnEnable() {
    if (_horizontalLightningBolt)
        _horizontalLightningBolt->SetCamera(engine::Camera::Main(GetScene(), _camera));
}

void ThunderPlayerSkillView::RemapReferences(const engine::CloneMap& map) {
    // Only the child flash is remapped. The bolt pointer keeps naming the shared template, which
    // every copy spawns from.
    _horizontalLightningBolt = map.Remap(_horizontalLightningBolt);
}

}  // namespace skills
