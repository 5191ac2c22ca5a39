#pragma once
// The items tab's one sub-screen: a piece's info window. Idle while no info window is open;
// disposing it closes the window.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace meta_screens {

// Marker of the item sub-screen states.
class ICharacterItemState {
  public:
    virtual ~ICharacterItemState() = default;
};

class CharacterItemStateMachine final : public olm::states::StateMachineEx<ICharacterItemState> {
  public:
    QUILLON_INJECT(CharacterItemStateMachine, olm::states::IStateFactory& stateFactory)
        : StateMachineEx<ICharacterItemState>(stateFactory) {}
};

}  // namespace meta_screens
