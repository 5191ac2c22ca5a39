#pragma once
// The lobby's settings screen: shows the settings window and runs the settings machine;
// closing it returns to the main screen.
#include "container/Inject.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "states/IState.h"

namespace services {

class SettingsManager;
class SettingsStateMachine;

class SetingsMetaState final : public meta_screens::IMetaState, public olm::states::IState {
  public:
    QUILLON_INJECT(SetingsMetaState, meta_screens::MetaStateMachine& metaStateMachine,
                   SettingsStateMachine& settingsStateMachine, SettingsManager& settingsManager)
        : _metaStateMachine(metaStateMachine),
          _settingsStateMachine(settingsStateMachine),
          _settingsManager(settingsManager) {}

    void Enter() override;
    void Exit() override;

  private:
    void CloseClicked();

    meta_screens::MetaStateMachine& _metaStateMachine;
    SettingsStateMachine& _settingsStateMachine;
    SettingsManager& _settingsManager;
};

}  // namespace services
