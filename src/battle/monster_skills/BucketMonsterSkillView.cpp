/*
 * Shows one bucket throw and its lava pool on a pooled object. BuildTemplate makes the hierarchy
 * once, and clones get their own child pointers through RemapReferences. A use goes through
 * Prepare, Throw, ShowLava and DestroyLava in that order, the last handing the view back to the
 * object pool after a short fade. The root stays at the boss during the throw and moves to the
 * aimed position only when the lava shows.
 */
#include "battle/monster_skills/BucketMonsterSkillView.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace skills {

namespace {
// Must hash the same name that BuildTemplate gives the animators' parameter, or SetParticles
// drives nothing.
constexpr int PlayHash = engine::Animator::StringToHash("Play");
}

BucketMonsterSkillView& BucketMonsterSkillView::BuildTemplate(engine::Scene& scene,
                                                              const char* name, float lavaRadius) {
    engine::GameObject& root = BuildRoot(scene, name, lavaRadius);
    auto* trigger = root.GetComponent<engine::Collider>();
    trigger->SetEnabled(false);
    engine::GameObject& bucket = scene.CreateGameObject("Bucket", &root.GetTransform());
    bucket.AddComponent<engine::Animator>();
    engine::GameObject& lava = scene.CreateGameObject("Lava", &root.GetTransform());
    lava.AddComponent<engine::Animator>();
    auto& view = root.AddComponent<BucketMonsterSkillView>();
    view._bucket = &bucket.GetTransform();
    view._lava = &lava;
    view._poolTrigger = trigger;
    for (int i = 0; i < ParticleCount; ++i) {
        // Children of the lava object, so hiding the lava hides them too.
        engine::GameObject& particles =
            scene.CreateGameObject("LavaParticles", &lava.GetTransform());
        auto& animator = particles.AddComponent<engine::Animator>();
        animator.AddParameter("Play", engine::AnimatorParameterType::Bool);
        view._particles.push_back(&animator);
    }
    lava.SetActive(false);
    bucket.SetActive(false);
    return view;
}

// A clone's copied pointers still aim at the template's children. A new field that points into the
// hierarchy needs a line here, or every clone would work on the template's object.
void BucketMonsterSkillView::RemapReferences(const engine::CloneMap& map) {
    _bucket = map.Remap(_bucket);
    _lava = map.Remap(_lava);
    _poolTrigger = map.Remap(_poolTrigger);
    for (auto*& particles : _particles) particles = map.Remap(particles);
}

void BucketMonsterSkillView::Prepare(engine::Transform& endPoint, engine::Vector3 positionForLava) {
    _endPoint = &endPoint;
    _positionForLava = positionForLava;
    _destroying = false;
    // A removal still pending from an earlier use would otherwise recycle the view in the middle
    // of the new throw.
    _destroyCall.Kill();
    if (_bucket) _bucket->GetGameObject().SetActive(false);
    if (_lava) _lava->SetActive(false);
    if (_poolTrigger) _poolTrigger->SetEnabled(false);
    SetParticles(false);
}

void BucketMonsterSkillView::Throw(engine::TweenService& tweens, float spin,
                                   std::function<void()> onLanded) {
    _rotationTween.Kill();
    if (!_bucket) return;
    _bucket->GetGameObject().SetActive(true);
    const engine::Transform* end = _endPoint.Get();
    // The position saved by Prepare stands in when the end point's object no longer exists.
    const engine::Vector3 target = end ? end->Position() : _positionForLava;
    engine::Sequence& throwing = tweens.CreateSequence();
    // Join runs the spin alongside the jump; both last ThrowSeconds, so the sequence completes
    // after 1.5 seconds, not 3.
    throwing
        .Append(tweens.JumpTo(*_bucket, target, JumpHeight, 1, ThrowSeconds)
                    .SetEase(engine::Ease::Linear))
        .Join(tweens.LocalEulerTo(*_bucket, {0.0f, spin, spin}, ThrowSeconds)
                  .SetEase(engine::Ease::Linear))
        .SetTarget(*this)
        .OnComplete([this, onLanded = std::move(onLanded)] {
            _bucket->GetGameObject().SetActive(false);
            _bucket->SetLocalPosition(engine::Vector3::Zero());
            _bucket->SetLocalRotation(engine::Quaternion::Identity());
            // Called last, as the callback moves the root to the pool's place; the bucket is
            // hidden and back at the root by then.
            if (onLanded) onLanded();
        });
    _rotationTween = throwing;
}

void BucketMonsterSkillView::ShowLava() {
    // Moved before the trigger goes on, so the zone does not open at the boss.
    GetTransform().SetPosition(_positionForLava);
    if (_lava) _lava->SetActive(true);
    if (_poolTrigger) _poolTrigger->SetEnabled(true);
    SetParticles(true);
}

void BucketMonsterSkillView::DestroyLava(engine::TweenService* tweens) {
    // A second call during the fade does nothing, so the view is recycled once.
    if (_destroying) return;
    _destroying = true;
    _rotationTween.Kill();
    if (_bucket) _bucket->GetGameObject().SetActive(false);
    if (_poolTrigger) _poolTrigger->SetEnabled(false);
    SetParticles(false);
    if (!tweens) {
        Recycle();
        return;
    }
    // The lava object stays active through the fade, letting the particles die down; Recycle hides
    // it.
    _destroyCall = tweens->DelayedCall(PoolFadeSeconds, [this] { Recycle(); }).SetTarget(*this);
}

bool BucketMonsterSkillView::IsBucketShown() const {
    return _bucket && _bucket->GetGameObject().ActiveSelf();
}

bool BucketMonsterSkillView::IsLavaShown() const {
    return _lava && _lava->ActiveSelf();
}

void BucketMonsterSkillView::SetParticles(bool playing) {
    for (engine::Animator* particles : _particles)
        if (particles) particles->SetBool(PlayHash, playing);
}

void BucketMonsterSkillView::Recycle() {
    if (_lava) _lava->SetActive(false);
    // Cleared before the view goes back, so that its next user can destroy it again.
    _destroying = false;
    core::ObjectPoolExtensions::Recycle(this);
}

}  // namespace skills
