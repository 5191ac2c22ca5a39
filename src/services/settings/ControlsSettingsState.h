#pragma once
// The controls list over the settings window; closing it returns to the settings window.
#include "container/Inject.h"
#include "services/settings/SettingsStateMachine.h"
#include "states/IState.h"

namespace services {

class ControlsController;

class ControlsSettingsState final : public ISettingsState, public olm::states::IState {
  public:
    QUILLON_INJECT(ControlsSettingsState, SettingsStateMachine& settingsStateMachine,
                   ControlsController& controlsController)
        : _settingsStateMachine(settingsStateMachine), _controlsController(controlsController) {}

    void Enter() override;
    void Exit() override;

  private:
    void CloseClicked();

    SettingsStateMachine& _settingsStateMachine;
    ControlsController& _controlsController;
};

}  // namespace services
