#pragma once
// The patrol screen's own machine: no payout window (EmptyPatrolState) or the payout window
// open (TakePatrolState). Not ticked.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace meta_screens {

// Marker of the patrol screen's states.
class IPatrolState {
  public:
    virtual ~IPatrolState() = default;
};

class PatrolStateMachine final : public olm::states::StateMachineEx<IPatrolState> {
  public:
    QUILLON_INJECT(PatrolStateMachine, olm::states::IStateFactory& stateFactory)
        : olm::states::StateMachineEx<IPatrolState>(stateFactory) {}
};

}  // namespace meta_screens
