/*
 * Turns what happens to one monster into animation, tint and events. The animator, collider and
 * aim point are resolved first, because the later calls read them and skip a missing animator or
 * collider. Timed steps run as delayed calls of the engine's tweens, so a scene without an engine
 * shows death at once and leaves the hit tint red. A view is used many times: SetStats switches on
 * the collider that ShowDeath switched off.
 */
#include "battle/monsters/MonsterView.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {
constexpr engine::Color HitColor{1.0f, 0.0f, 0.0f, 1.0f};
}

MonsterView::MonsterView() {
    SetReceivesFrameCallbacks(false);
}

// Fields are listed by hand, so a new one must be added here or clones get its default. The three
// pointers still refer to the source's parts until RemapReferences runs.
MonsterView::MonsterView(const MonsterView& other)
    : engine::Component(other),
      PlayerID(other.PlayerID),
      DestroyColliderId(other.DestroyColliderId),
      Health(other.Health),
      Damage(other.Damage),
      _animator(other._animator),
      _monsterCollider(other._monsterCollider),
      _positionForArrow(other._positionForArrow),
      _color(other._color),
      _agentEnabled(other._agentEnabled) {
    SetReceivesFrameCallbacks(false);
}

void MonsterView::SetReferences(engine::Animator* animator, engine::Collider* monsterCollider,
                                engine::Transform* positionForArrow) {
    _animator = animator;
    _monsterCollider = monsterCollider;
    _positionForArrow = positionForArrow;
    ResolveReferences();
}

// Fills only null references, so explicit ones win and a repeated call changes nothing.
void MonsterView::ResolveReferences() {
    engine::GameObject& root = GetGameObject();
    if (!_animator) _animator = root.GetComponentInChildren<engine::Animator>(true);
    if (!_monsterCollider) _monsterCollider = root.GetComponent<engine::Collider>();
    if (!_positionForArrow) _positionForArrow = GetTransform().Find("PositionForArrow");
    if (_animator) {
        for (int hash : {WalkHash, AttackHash, DeathHash})
            if (!_animator->HasParameter(hash)) {
                // The name must be the string its hash was made from, or SetBool would address
                // another parameter.
                const char* name = hash == WalkHash     ? "Walk"
                                   : hash == AttackHash ? "Attack"
                                                        : "Death";
                _animator->AddParameter(name, engine::AnimatorParameterType::Bool);
            }
    }
}

engine::Transform& MonsterView::GetPositionForArrow() const {
    return _positionForArrow ? *_positionForArrow : GetTransform();
}

void MonsterView::SetStats(float health, float damage) {
    Health = health;
    Damage = damage;
    if (_monsterCollider) _monsterCollider->SetEnabled(true);
}

void MonsterView::FlashHit() {
    _color = HitColor;
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) return;
    scene.GetEngine()
        .GetTweens()
        .DelayedCall(HitTintSeconds, [this] { _color = engine::Color::White(); })
        .SetTarget(*this);
}

// Writes all three bools, so the state that was on before is switched off in the same call.
void MonsterView::SetAnimation(bool walk, bool attack, bool death) {
    if (!_animator) return;
    _animator->SetBool(AttackHash, attack);
    _animator->SetBool(WalkHash, walk);
    _animator->SetBool(DeathHash, death);
}

void MonsterView::SetWalkAnimation() {
    SetAnimation(true, false, false);
}

// Without an animator the attack never counts as on, so this returns true on each call.
bool MonsterView::SetAttackAnimation() {
    if (IsAttackAnimation()) return false;
    SetAnimation(false, true, false);
    return true;
}

bool MonsterView::IsAttackAnimation() const {
    return _animator && _animator->GetBool(AttackHash);
}

void MonsterView::ShowDeath() {
    SetAnimation(false, false, true);
    if (_monsterCollider) _monsterCollider->SetEnabled(false);
}

// Both delays count from now: with a delay of 0.2 the death shows at 0.2 s and the view is
// recycled at 2.2 s. Without an engine the view is not recycled here.
void MonsterView::StartDeath(float delay) {
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) {
        ShowDeath();
        return;
    }
    auto& tweens = scene.GetEngine().GetTweens();
    tweens.DelayedCall(delay, [this] { ShowDeath(); }).SetTarget(*this);
    tweens
        .DelayedCall(delay + DeathToPoolSeconds,
                     [this] { core::ObjectPoolExtensions::Recycle(this); })
        .SetTarget(*this);
}

void MonsterView::OnTriggerEnter(engine::Collider& other) {
    if (other.GetObjectId() == PlayerID) OnStartMonsterAttack.Invoke();
}

void MonsterView::OnTriggerExit(engine::Collider& other) {
    // Read before the first event, so the second test does not touch `other` after listeners have
    // run.
    const int id = other.GetObjectId();
    if (id == PlayerID) OnStopMonsterAttack.Invoke();
    if (id == DestroyColliderId) OnDestroyColliderExit.Invoke();
}

std::unique_ptr<engine::Component> MonsterView::Clone() const {
    return std::make_unique<MonsterView>(*this);
}

void MonsterView::RemapReferences(const engine::CloneMap& map) {
    _animator = map.Remap(_animator);
    _monsterCollider = map.Remap(_monsterCollider);
    _positionForArrow = map.Remap(_positionForArrow);
}

// Needed although the class adds no fields: the inherited Clone would produce a plain MonsterView.
std::unique_ptr<engine::Component> MiniBossView::Clone() const {
    return std::make_unique<MiniBossView>(*this);
}

}  // namespace battle
