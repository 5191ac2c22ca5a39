#pragma once
// The lobby's screens (main screen, character, shop, patrol, dungeons, settings, daily reward):
// one active at a time, each "enter" first exits the current one. Not ticked. Screens ask for
// another screen with Open; LobbyFlow holds the table that enters it.
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "meta_screens/main/LobbyScreen.h"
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

    engine::Event<LobbyScreen> OnOpenAsked;
    void Open(LobbyScreen screen) { OnOpenAsked.Invoke(screen); }
};

}  // namespace meta_screens
