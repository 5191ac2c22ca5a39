#pragma once
// Drives the controls list: a key button clicked waits for the next key, which is bound to
// that action's slot and stored through the settings manager, or refused with a message
// naming the action that holds it; Escape gives up waiting. "Reset to defaults" restores the
// default table. The window (its key capture) hands the keys in through OfferKey.
#include <optional>
#include <string>

#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/input/Key.h"
#include "engine/localization/Language.h"
#include "services/settings/KeyBindings.h"

namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace services {

class ControlsWindow;
class SettingsManager;

class ControlsController {
  public:
    QUILLON_INJECT(ControlsController, olm::quillon::EngineObjectContainer& engineObjects,
                   SettingsManager& settingsManager, engine::Localization& localization)
        : _engineObjects(engineObjects),
          _settingsManager(settingsManager),
          _localization(localization) {}

    engine::Event<> OnCloseControlsClicked_Mediator;

    // Stops quietly when the scene has no controls window.
    void Show();
    void Hide();

    // A key button was clicked and the next key goes to it.
    bool WaitingForKey() const { return _waiting.has_value(); }
    // True when the key was taken (bound, refused or the wait given up); false when nothing
    // waits for one.
    bool OfferKey(engine::Key key);
    void StartWaiting(KeyAction action, int slot);
    void ResetToDefaults();

  private:
    struct Slot {
        KeyAction action;
        int slot;
    };

    void KeyClicked(KeyAction action, int slot) { StartWaiting(action, slot); }
    void CloseClicked() { OnCloseControlsClicked_Mediator.Invoke(); }
    void LanguageChanged(engine::Language) { Refresh(); }
    // The key labels (the waiting one asks for a key) in the current language.
    void Refresh();
    std::string KeyText(engine::Key key) const;
    std::string ActionText(KeyAction action) const;
    void Say(std::string text);
    void Detach();

    olm::quillon::EngineObjectContainer& _engineObjects;
    SettingsManager& _settingsManager;
    engine::Localization& _localization;
    ControlsWindow* _window = nullptr;
    std::optional<Slot> _waiting;
};

}  // namespace services
