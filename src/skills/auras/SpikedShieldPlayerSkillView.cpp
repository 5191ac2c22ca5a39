/*
 * Drives the explosion sphere of a shield view. The template is built with the sphere off and at
 * radius 0; DetonateShield switches it on and lets a tween widen it, while the relay's contacts
 * pass through Hit to OnMonsterHit. Completion and DestroyShield both restore the idle state, so a
 * pooled view can detonate again.
 */
#include "skills/auras/SpikedShieldPlayerSkillView.h"

#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"
#include "skills/auras/SkillVolumeBuilder.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

// The copied pointer still names the source's relay until RemapReferences replaces it with the
// clone's own. The tween handle and the event are left out on purpose and start empty.
SpikedShieldPlayerSkillView::SpikedShieldPlayerSkillView(const SpikedShieldPlayerSkillView& other)
    : ClonableComponent(other), _explosion(other._explosion) {}

SpikedShieldPlayerSkillView& SpikedShieldPlayerSkillView::BuildTemplate(engine::Scene& scene,
                                                                        float radius) {
    engine::GameObject& root = BuildRoot(scene, "SpikedShieldPlayerSkillView", radius);
    auto& view = root.AddComponent<SpikedShieldPlayerSkillView>();
    view._explosion = &SkillVolumeBuilder::Build(scene, root.GetTransform(), "Explosion", 0.0f);
    SkillVolumeBuilder::Volume(*view._explosion).SetEnabled(false);
    return view;
}

engine::Promise<> SpikedShieldPlayerSkillView::DetonateShield() {
    engine::Promise<> done;
    // A killed growth leaves the radius where it was, so a restart at radius 2 grows from 2 to 5
    // over the full half second.
    _detonation.Kill();
    engine::Scene& scene = GetScene();
    if (!_explosion || !scene.HasEngine()) {
        // Resolving at once lets the caller finish its detonation even though no tween can run.
        done.Resolve();
        return done;
    }
    engine::SphereCollider& volume = SkillVolumeBuilder::Volume(*_explosion);
    volume.SetEnabled(true);
    _detonation = scene.GetEngine()
                      .GetTweens()
                      .Float(volume.Radius(), ExplosionRadius, ExplosionSeconds,
                             [&volume](float radius) { volume.SetRadius(radius); })
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(*this)
                      .OnComplete([this, done] {
                          // The sphere is switched off before the promise resolves, since the
                          // caller may then send this view back to the pool.
                          ResetExplosion();
                          done.Resolve();
                      });
    return done;
}

void SpikedShieldPlayerSkillView::DestroyShield() {
    // The tween has to stop before the reset, or its next step would widen the sphere again.
    _detonation.Kill();
    ResetExplosion();
    ShieldPlayerSkillView::DestroyShield();
}

float SpikedShieldPlayerSkillView::ExplosionRadiusNow() const {
    return _explosion ? SkillVolumeBuilder::Volume(*_explosion).Radius() : 0.0f;
}

void SpikedShieldPlayerSkillView::ResetExplosion() {
    if (!_explosion) return;
    engine::SphereCollider& volume = SkillVolumeBuilder::Volume(*_explosion);
    // DetonateShield grows from the current radius, so only this zero gives the next explosion its
    // full sweep.
    volume.SetRadius(0.0f);
    volume.SetEnabled(false);
}

void SpikedShieldPlayerSkillView::OnEnable() {
    // Subscribed on enable and removed on disable, so a view that is switched off forwards no
    // contacts.
    if (_explosion) _explosion->OnEnter.Add<&SpikedShieldPlayerSkillView::Hit>(this);
}

void SpikedShieldPlayerSkillView::OnDisable() {
    if (_explosion) _explosion->OnEnter.Remove<&SpikedShieldPlayerSkillView::Hit>(this);
}

void SpikedShieldPlayerSkillView::RemapReferences(const engine::CloneMap& map) {
    _explosion = map.Remap(_explosion);
}

}  // namespace skills
