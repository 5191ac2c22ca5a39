/*
 * Shows the controls list on entering, hides it on leaving, and answers its close event by
 * entering the main settings state.
 */
#include "services/settings/ControlsSettingsState.h"

#include "services/settings/ControlsController.h"
#include "services/settings/MainSettingsState.h"

namespace services {

void ControlsSettingsState::Enter() {
    _controlsController.Show();
    // Removing before adding leaves one subscription even if Enter runs twice without an Exit
    // between.
    _controlsController.OnCloseControlsClicked_Mediator
        .Remove<&ControlsSettingsState::CloseClicked>(this);
    _controlsController.OnCloseControlsClicked_Mediator.Add<&ControlsSettingsState::CloseClicked>(
        this);
}

void ControlsSettingsState::Exit() {
    _controlsController.OnCloseControlsClicked_Mediator
        .Remove<&ControlsSettingsState::CloseClicked>(this);
    _controlsController.Hide();
}

void ControlsSettingsState::CloseClicked() {
    _settingsStateMachine.Enter<MainSettingsState>();
}

}  // namespace services
