#pragma once
// The battle's own machine while play runs: waves, then a boss fight, then waves again. Not
// ticked; the battle's events move it.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace battle {

// Marker of the battle states.
class IBattleState {
  public:
    virtual ~IBattleState() = default;
};

class BattleStateMachine final : public olm::states::StateMachineEx<IBattleState> {
  public:
    QUILLON_INJECT(BattleStateMachine, olm::states::IStateFactory& stateFactory)
        : StateMachineEx<IBattleState>(stateFactory) {}
};

}  // namespace battle
