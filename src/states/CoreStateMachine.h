#pragma once
// The battle's machine (the battle itself, then its reward). Ticked once per engine frame:
// the fixed-step update first, then the per-frame update, both at frame rate.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "states/StateMachineEx.h"

namespace olm::states {

// Marker of the core states.
class ICoreState {
  public:
    virtual ~ICoreState() = default;
};

class CoreStateMachine final : public StateMachineEx<ICoreState>, public olm::quillon::ITickable {
  public:
    QUILLON_INJECT(CoreStateMachine, IStateFactory& stateFactory)
        : StateMachineEx<ICoreState>(stateFactory) {}

    void Tick() override {
        FixedUpdate();
        Update();
    }
};

}  // namespace olm::states
