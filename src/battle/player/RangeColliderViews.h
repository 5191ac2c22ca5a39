#pragma once
// The hero's three nested range volumes. Each relays the object id of a collider entering or
// leaving its trigger; the hero's controller forwards them to the targeting bands.
#include <memory>

#include "engine/event/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace battle {

// Shared relay; the three named views below only give the events their names.
template <class Derived>
class RangeColliderView : public engine::ClonableComponent<Derived> {
  public:
    RangeColliderView() { this->SetReceivesFrameCallbacks(false); }
    // Events are not copied: a copy starts without listeners.
    RangeColliderView(const RangeColliderView& other) : engine::ClonableComponent<Derived>(other) {}

    engine::Event<int> Entered;
    engine::Event<int> Exited;

  protected:
    void OnTriggerEnter(engine::Collider& other) override { Entered.Invoke(other.GetObjectId()); }
    void OnTriggerExit(engine::Collider& other) override { Exited.Invoke(other.GetObjectId()); }
};

class NearColliderView final : public RangeColliderView<NearColliderView> {
  public:
    engine::Event<int>& OnNearColliderEnter = Entered;
    engine::Event<int>& OnNearColliderExit = Exited;
    NearColliderView() = default;
    NearColliderView(const NearColliderView& other) : RangeColliderView(other) {}
};

class MidrangeColliderView final : public RangeColliderView<MidrangeColliderView> {
  public:
    engine::Event<int>& OnMidrangeColliderEnter = Entered;
    engine::Event<int>& OnMidrangeColliderExit = Exited;
    MidrangeColliderView() = default;
    MidrangeColliderView(const MidrangeColliderView& other) : RangeColliderView(other) {}
};

class FarColliderView final : public RangeColliderView<FarColliderView> {
  public:
    engine::Event<int>& OnFarColliderEnter = Entered;
    engine::Event<int>& OnFarColliderExit = Exited;
    FarColliderView() = default;
    FarColliderView(const FarColliderView& other) : RangeColliderView(other) {}
};

}  // namespace battle
