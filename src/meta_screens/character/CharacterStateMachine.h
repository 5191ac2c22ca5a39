#pragma once
// The character screen's two tabs: the worn items or the talents. Not ticked. The character
// meta state drives it: on enter CharacterMainMediator::Show(), listen to its OnItemsClicked and
// OnStatsClicked (entering ItemsCharacterState or StatsCharacterState unless already active),
// then ShowItems() or ShowStats(); on exit stop listening, Hide() and Dispose() this machine.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace meta_screens {

// Marker of the character tab states.
class ICharacterState {
  public:
    virtual ~ICharacterState() = default;
};

class CharacterStateMachine final : public olm::states::StateMachineEx<ICharacterState> {
  public:
    QUILLON_INJECT(CharacterStateMachine, olm::states::IStateFactory& stateFactory)
        : StateMachineEx<ICharacterState>(stateFactory) {}
};

}  // namespace meta_screens
