#pragma once
// The settings window on its own: its language button opens the language list, its controls
// button the controls list.
#include "container/Inject.h"
#include "services/settings/SettingsStateMachine.h"
#include "states/IState.h"

namespace services {

class SettingsManager;

class MainSettingsState final : public ISettingsState, public olm::states::IState {
  public:
    QUILLON_INJECT(MainSettingsState, SettingsStateMachine& settingsStateMachine,
                   SettingsManager& settingsManager)
        : _settingsStateMachine(settingsStateMachine), _settingsManager(settingsManager) {}

    void Enter() override;
    void Exit() override;

  private:
    void LanguageClicked();
    void ControlsClicked();

    SettingsStateMachine& _settingsStateMachine;
    SettingsManager& _settingsManager;
};

}  // namespace services
