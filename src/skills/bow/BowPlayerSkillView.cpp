/*
 * Flies a pooled arrow by tween and reports the monsters its trigger touches. A launch sets the
 * number of stops and calls FlyTo; each contact then ends the flight, sends the arrow to its next
 * stop or, when piercing, lets it fly on. An arrow that arrives waits a moment and returns to the
 * pool. The start position must be set before launching, since the flight begins wherever the
 * arrow stands.
 */
#include "skills/bow/BowPlayerSkillView.h"

#include "battle/monsters/BattleLayers.h"
#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace skills {

BowPlayerSkillView& BowPlayerSkillView::BuildTemplate(engine::Scene& scene, const char* name,
                                                      float radius) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    root.SetLayer(ArrowLayer);
    auto& collider = root.AddComponent<engine::SphereCollider>(radius);
    collider.SetIsTrigger(true);
    return root.AddComponent<BowPlayerSkillView>();
}

void BowPlayerSkillView::ApplyLayers(engine::PhysicsWorld& physics) {
    // All 32 layers are shut first and monsters opened afterwards; the reverse order would close
    // that pair again.
    for (int other = 0; other < 32; ++other) physics.SetLayerCollision(ArrowLayer, other, false);
    physics.SetLayerCollision(ArrowLayer, battle::BattleLayers::Monsters, true);
}

void BowPlayerSkillView::SetArrowStartPosition(const engine::Transform& arrowParent) {
    GetTransform().SetPosition(arrowParent.Position() + engine::Vector3::Up() * StartHeight);
}

void BowPlayerSkillView::LaunchNormalArrow(const battle::IMonster& target) {
    _targetsCount = 1;
    // The target's position is read once, so the arrow does not follow a monster that moves away.
    FlyTo(PositionOf(StopOf(target)));
}

void BowPlayerSkillView::LaunchPiercingArrow(engine::Vector3 point) {
    _isPiercing = true;
    _targetsCount = 1;  // never counted down, so the bow keeps listening to every pass
    FlyTo(point);
}

void BowPlayerSkillView::SetTargets(const std::vector<battle::IMonster*>& targets) {
    _targets.clear();
    for (const battle::IMonster* monster : targets)
        if (monster) _targets.push_back(StopOf(*monster));
    // Counted after null entries are dropped, so it matches the stored route and not the list
    // passed in.
    _targetsCount = static_cast<int>(_targets.size());
}

void BowPlayerSkillView::LaunchRicochetArrow() {
    // The index follows from the stops left: with three targets, a count of 3 gives stop 0 and a
    // count of 2 gives stop 1. A count of 0 gives 3, past the end, and the arrow is returned.
    const int next = static_cast<int>(_targets.size()) - _targetsCount;
    if (next < 0 || next >= static_cast<int>(_targets.size())) {
        DestroyArrow();
        return;
    }
    FlyTo(PositionOf(_targets[static_cast<std::size_t>(next)]));
}

void BowPlayerSkillView::DestroyArrow() {
    // Flight and route are cleared before recycling, so the next user of the pooled arrow inherits
    // neither.
    StopFlight();
    _isPiercing = false;
    _targetsCount = 0;
    _targets.clear();
    core::ObjectPoolExtensions::Recycle(this);
}

void BowPlayerSkillView::OnTriggerEnter(engine::Collider& other) {
    // A spent arrow may still overlap something until it leaves the field.
    if (!_isFlying || (!_isPiercing && _targetsCount <= 0)) return;
    // Listeners run before the countdown, so the count still includes this hit. Whichever monster
    // is touched uses up a stop, even if it is not the planned one.
    OnMonsterHit.Invoke(*this, static_cast<int>(other.GetObjectId()));
    if (_isPiercing) return;
    if (--_targetsCount <= 0) {
        DestroyArrow();
        return;
    }
    LaunchRicochetArrow();
}

void BowPlayerSkillView::FlyTo(engine::Vector3 point) {
    // Also cancels a pending return, which would otherwise recycle the arrow in the middle of its
    // next leg.
    StopFlight();
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) return;
    engine::TweenService& tweens = scene.GetEngine().GetTweens();
    engine::Transform& transform = GetTransform();
    // Closer than about 0.00001 units there is no usable direction, so the arrow keeps its old
    // rotation.
    if ((point - transform.Position()).SqrMagnitude() > 1e-10f) transform.LookAt(point);
    _isFlying = true;
    engine::Sequence& flight = tweens.CreateSequence();
    // The duration is fixed, so a farther target means a faster arrow.
    flight.Append(tweens.MoveTo(transform, point, FlightSeconds).SetEase(engine::Ease::Linear))
        .SetTarget(*this)
        .OnComplete([this] { Arrived(); });
    _launchArrowTween = flight;
}

// The arrow still counts as flying during the wait, so a monster that walks into it is hit. Stops
// left on a route are not visited unless such a contact sends it on.
void BowPlayerSkillView::Arrived() {
    engine::Scene& scene = GetScene();
    _returnCall = scene.GetEngine()
                      .GetTweens()
                      .DelayedCall(
                          ReturnSeconds, [this] { DestroyArrow(); }, true)
                      .SetTarget(*this);
}

void BowPlayerSkillView::StopFlight() {
    _isFlying = false;
    if (engine::Sequence* flight = _launchArrowTween.Get()) flight->Kill();
    if (engine::Tweener* call = _returnCall.Get()) call->Kill();
    _launchArrowTween.Reset();
    _returnCall.Reset();
}

BowPlayerSkillView::RouteStop BowPlayerSkillView::StopOf(const battle::IMonster& monster) {
    battle::MonsterView* view = monster.GetMonsterView();
    // A monster without a view yields a default stop with no aim to follow.
    if (!view) return {};
    engine::Transform& aim = view->GetPositionForArrow();
    return {engine::Handle<engine::Transform>(&aim), aim.Position()};
}

engine::Vector3 BowPlayerSkillView::PositionOf(const RouteStop& stop) {
    const engine::Transform* aim = stop.aim.Get();
    // Read when a leg begins: a living aim gives its current place, a vanished one the place noted
    // when the stop was made.
    return aim ? aim->Position() : stop.lastPosition;
}

}  // namespace skills
