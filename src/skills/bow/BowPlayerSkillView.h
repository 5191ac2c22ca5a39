#pragma once
// One arrow: a pooled trigger that flies to a point (0.4 s on game time), reports what it
// touches, and goes back to the pool. Hits allowed come from the shot mode: one for a normal
// arrow, the route length for a ricochet; a piercing arrow reports everything it passes.
#include <vector>
#include "battle/monsters/BattleLayers.h"

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace battle {
class IMonster;
}
namespace engine {
class PhysicsWorld;
class Scene;
class Transform;
}  // namespace engine

namespace skills {

class BowPlayerSkillView final : public engine::ClonableComponent<BowPlayerSkillView> {
  public:
    static constexpr int ArrowLayer = battle::BattleLayers::Projectiles;
    static constexpr float StartHeight = 1.5f;     // above the shooter's position
    static constexpr float FlightSeconds = 0.4f;   // game time
    static constexpr float ReturnSeconds = 0.1f;   // real time, after arriving
    static constexpr float DefaultRadius = 0.25f;  // world units

    BowPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    // A copy starts idle and without listeners.
    BowPlayerSkillView(const BowPlayerSkillView& other) : ClonableComponent(other) {
        SetReceivesFrameCallbacks(false);
    }

    // The arrow and the engine instance id of the object it touched.
    engine::Event<BowPlayerSkillView&, int> OnMonsterHit;

    // An inactive arrow template with its trigger, under the scene's asset root.
    static BowPlayerSkillView& BuildTemplate(engine::Scene& scene, const char* name, float radius);
    // Arrows see monster bodies only.
    static void ApplyLayers(engine::PhysicsWorld& physics);

    int TargetsCount() const { return _targetsCount; }
    bool IsPiercing() const { return _isPiercing; }
    bool IsFlying() const { return _isFlying; }

    void SetArrowStartPosition(const engine::Transform& arrowParent);
    void LaunchNormalArrow(const battle::IMonster& target);
    void LaunchPiercingArrow(engine::Vector3 point);
    // The ricochet route; the hit count becomes its length.
    void SetTargets(const std::vector<battle::IMonster*>& targets);
    void LaunchRicochetArrow();
    // Stops any flight and returns to the pool now.
    void DestroyArrow();

  protected:
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    struct RouteStop {
        engine::Handle<engine::Transform> aim;  // pooled views outlive their monster
        engine::Vector3 lastPosition;           // used once the view is gone
    };

    void FlyTo(engine::Vector3 point);
    void Arrived();
    void StopFlight();
    static RouteStop StopOf(const battle::IMonster& monster);
    static engine::Vector3 PositionOf(const RouteStop& stop);

    engine::SequenceHandle _launchArrowTween;
    engine::TweenerHandle _returnCall;
    std::vector<RouteStop> _targets;
    int _targetsCount = 0;
    bool _isPiercing = false;
    bool _isFlying = false;
};

}  // namespace skills
