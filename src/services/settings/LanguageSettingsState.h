#pragma once
// The language list over the settings window; closing it returns to the settings window.
#include "container/Inject.h"
#include "services/settings/SettingsStateMachine.h"
#include "states/IState.h"

namespace services {

class LanguageController;

class LanguageSettingsState final : public ISettingsState, public olm::states::IState {
  public:
    QUILLON_INJECT(LanguageSettingsState, SettingsStateMachine& settingsStateMachine,
                   LanguageController& languageController)
        : _settingsStateMachine(settingsStateMachine), _languageController(languageController) {}

    void Enter() override;
    void Exit() override;

  private:
    void CloseClicked();

    SettingsStateMachine& _settingsStateMachine;
    LanguageController& _languageController;
};

}  // namespace services
