/*
 * Shows one bucket throw and the lava pool it leaves, as one pooled object reused for throw after
 * throw. Initialize places and turns the root, LaunchBucket flies the bucket child to the end
 * point and returns a promise, and Landed resolves it; the owner then calls SpawnLavaPool and
 * later DestroyLavaPool, which recycles the object. Initialize has to come before LaunchBucket,
 * since the flight's goal follows from the root's position and rotation.
 */
#include "skills/buckets/LavaBucketPlayerSkillView.h"

#include "battle/monsters/BattleLayers.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

LavaBucketPlayerSkillView& LavaBucketPlayerSkillView::BuildTemplate(engine::Scene& scene,
                                                                    const char* name,
                                                                    const Look& look) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    auto& view = root.AddComponent<LavaBucketPlayerSkillView>();
    // End point and lava share this local offset, so turning the root swings both: with
    // throwDistance 4, a hero at (2, 0, 0) and angle 0, they lie at (2, 0, 4).
    const engine::Vector3 end{0.0f, 0.0f, look.throwDistance};
    engine::GameObject& endPoint = scene.CreateGameObject("EndPoint", &root.GetTransform());
    endPoint.GetTransform().SetLocalPosition(end);
    view._endPoint = &endPoint.GetTransform();
    view._bucket = &scene.CreateGameObject("Bucket", &root.GetTransform());
    view._bucket->SetActive(false);
    view._lava = &scene.CreateGameObject("Lava", &root.GetTransform());
    view._lava->GetTransform().SetLocalPosition(end);
    view._lava->SetLayer(battle::BattleLayers::Projectiles);
    view._lava->AddComponent<engine::SphereCollider>(look.poolRadius).SetIsTrigger(true);
    view._lava->AddComponent<SkillTriggerRelay>();
    view._lava->SetActive(false);
    return view;
}

void LavaBucketPlayerSkillView::Initialize(float /*range*/, float rotationAngle,
                                           const engine::Transform& player) {
    _rotationAngle = rotationAngle;
    GetTransform().SetPosition(player.Position());
    GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, rotationAngle, 0.0f));
    // Both children are hidden in case the view's last use left them on.
    if (_bucket) _bucket->SetActive(false);
    if (_lava) _lava->SetActive(false);
}

engine::Promise<> LavaBucketPlayerSkillView::LaunchBucket() {
    // Ends a flight from an earlier use, so that its completion can't resolve the new promise.
    _rotationTween.Kill();
    _rotationTween.Reset();
    engine::Promise<> landing;
    _landing = landing;
    engine::Scene& scene = GetScene();
    // Without these parts the promise is returned still pending, so a callback chained to it
    // doesn't run.
    if (!_bucket || !_endPoint || !scene.HasEngine()) return landing;
    _bucket->SetActive(true);
    engine::Transform& bucket = _bucket->GetTransform();
    const float spin = static_cast<float>(engine::Random::Range(MinSpin, MaxSpin + 1));
    engine::TweenService& tweens = scene.GetEngine().GetTweens();
    engine::Sequence& flight = tweens.CreateSequence();
    // Join runs the spin alongside the jump, so both end after FlightSeconds and OnComplete fires
    // once for the pair.
    flight
        .Append(tweens.JumpTo(bucket, _endPoint->Position(), JumpHeight, 1, FlightSeconds)
                    .SetEase(engine::Ease::Linear))
        .Join(tweens.LocalEulerTo(bucket, {0.0f, spin, spin}, FlightSeconds)
                  .SetEase(engine::Ease::Linear))
        .SetTarget(*this)
        .OnComplete([this] { Landed(); });
    _rotationTween = flight;
    return landing;
}

void LavaBucketPlayerSkillView::Landed() {
    if (_bucket) {
        _bucket->SetActive(false);
        // The flight moved and turned the bucket, so it is put back to the root for the next
        // throw.
        _bucket->GetTransform().SetLocalPosition(engine::Vector3::Zero());
        _bucket->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    }
    _rotationTween.Reset();
    // Copied first: the landing may start another throw of this view.
    engine::Promise<> landing = _landing;
    if (landing.IsPending()) landing.Resolve();
}

void LavaBucketPlayerSkillView::SpawnLavaPool() {
    if (_lava) _lava->SetActive(true);
}

void LavaBucketPlayerSkillView::DestroyLavaPool() {
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) return;
    // A repeated call restarts the delay, so the view is recycled once.
    _hideCall.Kill();
    _hideCall = scene.GetEngine()
                    .GetTweens()
                    .DelayedCall(HideDelaySeconds,
                                 [this] {
                                     // The lava goes off before the recycling, so the next user
                                     // doesn't get an open pool.
                                     if (_lava) _lava->SetActive(false);
                                     core::ObjectPoolExtensions::Recycle(this);
                                 })
                    .SetTarget(*this);
}

bool LavaBucketPlayerSkillView::IsPoolShown() const {
    return _lava && _lava->ActiveSelf();
}

void LavaBucketPlayerSkillView::Awake() {
    // Once per pooled copy.
    if (!_lava) return;
    if (auto* relay = _lava->GetComponent<SkillTriggerRelay>()) {
        relay->OnEnter.Add<&LavaBucketPlayerSkillView::LavaEnter>(this);
        relay->OnExit.Add<&LavaBucketPlayerSkillView::LavaExit>(this);
    }
}

// A clone's pointers still name the template's children until they are remapped; without this, a
// copy would fly the template's bucket and open the template's lava.
void LavaBucketPlayerSkillView::RemapReferences(const engine::CloneMap& map) {
    _endPoint = map.Remap(_endPoint);
    _bucket = map.Remap(_bucket);
    _lava = map.Remap(_lava);
}

}  // namespace skills
