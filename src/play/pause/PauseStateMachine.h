#pragma once
// Holds the one way play is interrupted inside a battle: play itself, the pause button, a
// level-up offer, a chest reward or the battle tutorial. Not ticked; only PauseFlow enters its
// states, and a state whose window is done raises Done.
#include "container/Inject.h"
#include "engine/event/Event.h"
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

    // A pause state's window is done: play resumes (see PauseFlow).
    engine::Event<> OnDone;
    void Done() { OnDone.Invoke(); }
};

}  // namespace skills
