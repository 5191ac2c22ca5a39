/*
 * Shows the language list while this state is active and answers its close event by entering
 * MainSettingsState; Exit undoes what Enter attached.
 */
#include "services/settings/LanguageSettingsState.h"

#include "services/settings/LanguageController.h"
#include "services/settings/MainSettingsState.h"

namespace services {

void LanguageSettingsState::Enter() {
    _languageController.Show();
    // Remove before Add leaves a single handler even if Enter runs twice in a row.
    _languageController.OnCloseLanguageClicked_Mediator
        .Remove<&LanguageSettingsState::CloseClicked>(this);
    _languageController.OnCloseLanguageClicked_Mediator.Add<&LanguageSettingsState::CloseClicked>(
        this);
}

void LanguageSettingsState::Exit() {
    _languageController.OnCloseLanguageClicked_Mediator
        .Remove<&LanguageSettingsState::CloseClicked>(this);
    _languageController.Hide();
}

void LanguageSettingsState::CloseClicked() {
    _settingsStateMachine.Enter<MainSettingsState>();
}

}  // namespace services
