#pragma once
// The spiked shield's bubble and its explosion: a sphere trigger (normally off, radius 0) that
// grows to ExplosionRadius when the shield detonates and reports every monster it touches.
#include "engine/event/Event.h"
#include "engine/promise/Promise.h"
#include "engine/tween/TweenHandle.h"
#include "skills/auras/ShieldPlayerSkillView.h"

namespace engine {
class SphereCollider;
}

namespace skills {

class SkillTriggerRelay;

class SpikedShieldPlayerSkillView final
    : public engine::ClonableComponent<SpikedShieldPlayerSkillView, ShieldPlayerSkillView> {
  public:
    static constexpr float ExplosionRadius = 5.0f;   // world units
    static constexpr float ExplosionSeconds = 0.5f;  // game time, linear growth

    SpikedShieldPlayerSkillView() = default;
    // A copy starts idle and without listeners; its references are remapped to its own parts.
    SpikedShieldPlayerSkillView(const SpikedShieldPlayerSkillView& other);

    engine::Event<int> OnMonsterHit;  // monster id

    static SpikedShieldPlayerSkillView& BuildTemplate(engine::Scene& scene, float radius);

    // Resolves when the explosion has grown to its full radius and switched off again.
    engine::Promise<> DetonateShield();
    // Ends a detonation in progress (its promise stays pending) and returns to the pool.
    void DestroyShield() override;
    bool IsDetonating() const { return _detonation.IsActive(); }
    float ExplosionRadiusNow() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void Hit(int monsterID) { OnMonsterHit.Invoke(monsterID); }
    void ResetExplosion();

    SkillTriggerRelay* _explosion = nullptr;
    engine::TweenerHandle _detonation;
};

}  // namespace skills
