#pragma once
// Whether the rating table is open over the lobby: closed (EmptyRatingState) or open
// (MainRatingState). Not ticked; the meta game enters the closed state on entry.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace services {

// Marker of the rating states.
class IRatingState {
  public:
    virtual ~IRatingState() = default;
};

class RatingStateMachine final : public olm::states::StateMachineEx<IRatingState> {
  public:
    QUILLON_INJECT(RatingStateMachine, olm::states::IStateFactory& stateFactory)
        : StateMachineEx<IRatingState>(stateFactory) {}
};

}  // namespace services
