#pragma once
// Whether the profile window is open over the lobby: closed (EmptyPlayerInfoState) or open
// (MainPlayerInfoState). Not ticked; the meta game enters the open state on the panel's click.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace services {

// Marker of the profile states.
class IPlayerInfoState {
  public:
    virtual ~IPlayerInfoState() = default;
};

class PlayerInfoStateMachine final : public olm::states::StateMachineEx<IPlayerInfoState> {
  public:
    QUILLON_INJECT(PlayerInfoStateMachine, olm::states::IStateFactory& stateFactory)
        : StateMachineEx<IPlayerInfoState>(stateFactory) {}
};

}  // namespace services
