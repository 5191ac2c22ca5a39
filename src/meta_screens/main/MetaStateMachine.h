#pragma once
// The lobby's screens (main screen, character, shop, patrol, dungeons, settings, daily reward):
// one active at a time, each "enter" first exits the current one. Not ticked.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace meta_screens {

// Marker of the lobby's screen states.
class IMetaState {
  public:
    virtual ~IMetaState() = default;
};

class MetaStateMachine final : public olm::states::StateMachineEx<IMetaState> {
  public:
    QUILLON_INJECT(MetaStateMachine, olm::states::IStateFactory& stateFactory)
        : olm::states::StateMachineEx<IMetaState>(stateFactory) {}
};

}  // namespace meta_screens
