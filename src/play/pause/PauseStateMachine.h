#pragma once
// Holds the one way play is interrupted inside a battle: play itself, the pause button, a
// level-up offer, a chest reward or the battle tutorial. Not ticked; the battle enters it.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace skills {

// Marker of the pause states.
class IPauseState {
  public:
    virtual ~IPauseState() = default;
};

class PauseStateMachine final : public olm::states::StateMachineEx<IPauseState> {
  public:
    QUILLON_INJECT(PauseStateMachine, olm::states::IStateFactory& stateFactory)
        : StateMachineEx<IPauseState>(stateFactory) {}
};

}  // namespace skills
