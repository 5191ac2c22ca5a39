#pragma once
// The hidden persistent scene component that hands the engine's frame callbacks to the
// container's events handler. OnDestroyed fires when its object goes, i.e. at application end.
#include "engine/event/Event.h"
#include "engine/scene/Component.h"

namespace olm::quillon {

class EngineEventsListener final : public engine::Component {
  public:
    engine::Event<> OnDestroyed;
    engine::Event<> OnFixUpdated;
    engine::Event<> OnUpdated;
    engine::Event<> OnLateUpdated;

  protected:
    void FixedUpdate() override { OnFixUpdated.Invoke(); }
    void Update() override { OnUpdated.Invoke(); }
    void LateUpdate() override { OnLateUpdated.Invoke(); }
    void OnDestroy() override { OnDestroyed.Invoke(); }
};

}  // namespace olm::quillon
