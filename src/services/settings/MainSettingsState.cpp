/*
 * Listens to the language and controls buttons of the settings manager while the state is entered,
 * and enters the state of the matching list on a click. It shows and hides no window itself.
 */
#include "services/settings/MainSettingsState.h"

#include "services/settings/ControlsSettingsState.h"
#include "services/settings/LanguageSettingsState.h"
#include "services/settings/SettingsManager.h"

namespace services {

void MainSettingsState::Enter() {
    // Each handler is removed before it is added, so entering twice without an Exit does not make
    // one click count twice.
    _settingsManager.OnLanguageButtonClicked_Mediator.Remove<&MainSettingsState::LanguageClicked>(
        this);
    _settingsManager.OnLanguageButtonClicked_Mediator.Add<&MainSettingsState::LanguageClicked>(
        this);
    _settingsManager.OnControlsButtonClicked_Mediator.Remove<&MainSettingsState::ControlsClicked>(
        this);
    _settingsManager.OnControlsButtonClicked_Mediator.Add<&MainSettingsState::ControlsClicked>(
        this);
}

// Once removed, the handlers no longer react to these buttons until the next Enter.
void MainSettingsState::Exit() {
    _settingsManager.OnLanguageButtonClicked_Mediator.Remove<&MainSettingsState::LanguageClicked>(
        this);
    _settingsManager.OnControlsButtonClicked_Mediator.Remove<&MainSettingsState::ControlsClicked>(
        this);
}

void MainSettingsState::LanguageClicked() {
    _settingsStateMachine.Enter<LanguageSettingsState>();
}

void MainSettingsState::ControlsClicked() {
    _settingsStateMachine.Enter<ControlsSettingsState>();
}

}  // namespace services
