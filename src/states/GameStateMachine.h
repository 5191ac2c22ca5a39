#pragma once
// The top-level machine: start-up, the lobby and one battle. Ticked every engine frame.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "states/StateMachineEx.h"

namespace olm::states {

// Marker of the three game states.
class IGameState {
  public:
    virtual ~IGameState() = default;
};

class GameStateMachine final : public StateMachineEx<IGameState>, public olm::quillon::ITickable {
  public:
    QUILLON_INJECT(GameStateMachine, IStateFactory& stateFactory)
        : StateMachineEx<IGameState>(stateFactory) {}

    void Tick() override { Update(); }
};

}  // namespace olm::states
