/*
 * Listens for the settings window's language button while active and answers it by entering
 * LanguageSettingsState. It neither shows nor hides the settings window itself, so that window
 * stays up behind the language list.
 */
#include "services/settings/MainSettingsState.h"

#include "services/settings/LanguageSettingsState.h"
#include "services/settings/SettingsManager.h"

namespace services {

void MainSettingsState::Enter() {
    _settingsManager.OnLanguageButtonClicked_Mediator.Remove<&MainSettingsState::LanguageClicked>(
        this);
    _settingsManager.OnLanguageButtonClicked_Mediator.Add<&MainSettingsState::LanguageClicked>(
        this);
}

void MainSettingsState::Exit() {
    _settingsManager.OnLanguageButtonClicked_Mediator.Remove<&MainSettingsState::LanguageClicked>(
        this);
}

void MainSettingsState::LanguageClicked() {
    _settingsStateMachine.Enter<LanguageSettingsState>();
}

}  // namespace services
