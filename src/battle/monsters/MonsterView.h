#pragma once
// Scene view of one monster: body trigger, animator, hit tint, aim point and the contact
// rules that start and stop attacks. Sits on the root object of the view, whose instance id
// is the MonsterID. Pooled: field values survive reuse.
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace battle {

class MonsterView : public engine::Component {
  public:
    static constexpr int WalkHash = engine::Animator::StringToHash("Walk");
    static constexpr int AttackHash = engine::Animator::StringToHash("Attack");
    static constexpr int DeathHash = engine::Animator::StringToHash("Death");
    static constexpr float HitTintSeconds = 0.1f;
    static constexpr float DeathToPoolSeconds = 2.0f;
    static constexpr float MaxDeathDelay = 0.2f;

    MonsterView();
    // Events are not copied: a copy starts without listeners.
    MonsterView(const MonsterView& other);

    engine::Event<> OnStartMonsterAttack;
    engine::Event<> OnStopMonsterAttack;
    engine::Event<> OnDestroyColliderExit;

    int PlayerID = 0;           // contacts with this object start or end attacks
    int DestroyColliderId = 0;  // leaving this object's volume despawns the monster
    float Health = 0.0f;        // copies for inspection only
    float Damage = 0.0f;

    // Editor references; ResolveReferences fills the missing ones from the view's own objects.
    void SetReferences(engine::Animator* animator, engine::Collider* monsterCollider,
                       engine::Transform* positionForArrow);
    // Animator: first in the hierarchy; collider: on the root; aim point: the child named
    // "PositionForArrow", else the root. Declares the three animator bools.
    void ResolveReferences();

    engine::Animator* GetAnimator() const { return _animator; }
    engine::Collider* GetMonsterCollider() const { return _monsterCollider; }
    engine::Transform& GetPositionForArrow() const;

    // Copies the stats and enables the body collider.
    void SetStats(float health, float damage);
    void SetAgentEnabled(bool enabled) { _agentEnabled = enabled; }
    bool IsAgentEnabled() const { return _agentEnabled; }

    // The material's "_Color".
    engine::Color GetColor() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    // Red now, white after HitTintSeconds of game time.
    void FlashHit();

    void SetWalkAnimation();
    // False when the attack animation was on already.
    bool SetAttackAnimation();
    bool IsAttackAnimation() const;
    // After `delay` game seconds: death animation, body collider off; DeathToPoolSeconds
    // later the view goes back to the pool.
    void StartDeath(float delay);

  protected:
    void Awake() override { ResolveReferences(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    std::unique_ptr<engine::Component> Clone() const override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void SetAnimation(bool walk, bool attack, bool death);
    void ShowDeath();

    engine::Animator* _animator = nullptr;
    engine::Collider* _monsterCollider = nullptr;
    engine::Transform* _positionForArrow = nullptr;
    engine::Color _color = engine::Color::White();
    bool _agentEnabled = true;
};

// The mini-boss variant of the view; it adds nothing but its type.
class MiniBossView final : public MonsterView {
  public:
    MiniBossView() = default;
    MiniBossView(const MiniBossView& other) = default;

  protected:
    std::unique_ptr<engine::Component> Clone() const override;
};

}  // namespace battle
