#pragma once
// Base of the pooled pickup views: the trigger contact that picks the drop once, and the flight
// to the hero that speeds up as it goes and sends the view back to the pool when it ends.
#include "engine/promise/Promise.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace battle {

class DropView : public engine::Component {
  public:
    static constexpr float FlightSpeed = 5.0f;         // units per second at the start
    static constexpr float FlightSpeedGrowth = 0.01f;  // added on every animation update

    bool IsPicked() const { return _isPicked; }
    // Back on the ground, not picked (a reused pool copy keeps its old flag otherwise).
    void ResetPicked() { _isPicked = false; }
    bool IsFlying() const { return _moveTween.IsActive(); }

    // A contact with the view's trigger: the first one picks the drop, a later one while it
    // flies ends the flight (which returns the view to the pool).
    void Touch();

    // Flies to `hero` and then goes back to the pool. The promise resolves when the flight ends
    // for any reason, also when the view is deactivated on the way; at once without an engine.
    engine::Promise<> FlyToHero(engine::Transform& hero);
    // To the pool now, ending any flight.
    void ReturnToPool();

  protected:
    DropView() { SetReceivesFrameCallbacks(false); }
    // A copy starts on the ground, without listeners or a flight.
    DropView(const DropView& other) : engine::Component(other) { SetReceivesFrameCallbacks(false); }

    // Raises the view's own picked event.
    virtual void RaisePicked() = 0;

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void Accelerate();

    engine::TweenerHandle _moveTween;
    float _speed = FlightSpeed;
    bool _isPicked = false;
};

}  // namespace battle
