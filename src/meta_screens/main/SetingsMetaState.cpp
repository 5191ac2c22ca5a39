/*
 * Shows the settings window and starts its own state machine at MainSettingsState for as long as
 * this lobby state is active. A press on close only asks the lobby machine for the camp screen.
 */
#include "meta_screens/main/SetingsMetaState.h"

#include "meta_screens/main/MetaStateMachine.h"
#include "services/settings/MainSettingsState.h"
#include "services/settings/SettingsManager.h"
#include "services/settings/SettingsStateMachine.h"

namespace services {

void SetingsMetaState::Enter() {
    _settingsManager.Show();
    // Remove before add keeps one listener if Enter runs again without an Exit.
    _settingsManager.OnCloseClicked_Mediator.Remove<&SetingsMetaState::CloseClicked>(this);
    _settingsManager.OnCloseClicked_Mediator.Add<&SetingsMetaState::CloseClicked>(this);
    _settingsStateMachine.Enter<MainSettingsState>();
}

void SetingsMetaState::Exit() {
    _settingsManager.OnCloseClicked_Mediator.Remove<&SetingsMetaState::CloseClicked>(this);
    _settingsManager.Hide();
    _settingsStateMachine.Dispose();
}

void SetingsMetaState::CloseClicked() {
    _metaStateMachine.Open(meta_screens::LobbyScreen::Camp);
}

}  // namespace services
