#pragma once
// Inside the lobby's settings screen: the settings window alone, or the language list over it.
// Not ticked.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace services {

// Marker of the two settings states.
class ISettingsState {
  public:
    virtual ~ISettingsState() = default;
};

class SettingsStateMachine final : public olm::states::StateMachineEx<ISettingsState> {
  public:
    QUILLON_INJECT(SettingsStateMachine, olm::states::IStateFactory& stateFactory)
        : olm::states::StateMachineEx<ISettingsState>(stateFactory) {}
};

}  // namespace services
