#pragma once
// The lower strip of the panel above the lobby: the bottom menu (MainAbovePanelState) or a
// single back button (BackAbovePanelState). Not ticked.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace meta_screens {

// Marker of the strip's two states.
class IAbovePanelState {
  public:
    virtual ~IAbovePanelState() = default;
};

class AbovePanelStateMachine final : public olm::states::StateMachineEx<IAbovePanelState> {
  public:
    QUILLON_INJECT(AbovePanelStateMachine, olm::states::IStateFactory& stateFactory)
        : olm::states::StateMachineEx<IAbovePanelState>(stateFactory) {}
};

}  // namespace meta_screens
