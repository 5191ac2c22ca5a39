/*
 * Turns events of the controls window into changes of the stored key bindings. A click on a key
 * button sets the waiting slot, the next key offered is tried on a copy of the bindings, and the
 * copy goes back to the settings manager once Bind accepts it. The labels are then rewritten as a
 * whole from the stored bindings, so they follow what was saved.
 */
#include "services/settings/ControlsController.h"

#include <string>

#include "container/EngineObjectContainer.h"
#include "engine/localization/Localization.h"
#include "services/settings/ControlsWindow.h"
#include "services/settings/SettingsManager.h"

namespace services {

void ControlsController::Show() {
    if (!_engineObjects.TryGetObject(_window)) return;
    // Detaching first keeps a second Show without a Hide from subscribing the handlers twice.
    Detach();
    _window->OnKeyClicked.Add<&ControlsController::KeyClicked>(this);
    _window->OnResetClicked.Add<&ControlsController::ResetToDefaults>(this);
    _window->OnCloseClicked.Add<&ControlsController::CloseClicked>(this);
    _localization.OnLanguageChanged.Add<&ControlsController::LanguageChanged>(this);
    _waiting.reset();
    Say({});
    Refresh();
    _window->Show();
}

void ControlsController::Hide() {
    // Dropped before the window lookup, so that no wait outlives Hide even when the window is
    // gone.
    _waiting.reset();
    if (!_engineObjects.TryGetObject(_window)) return;
    Detach();
    _window->Hide();
    // With the pointer cleared, Refresh and Say do nothing, while ResetToDefaults would still
    // store the defaults.
    _window = nullptr;
}

// Needs a window: both callers return early when the lookup fails.
void ControlsController::Detach() {
    _window->OnKeyClicked.Remove<&ControlsController::KeyClicked>(this);
    _window->OnResetClicked.Remove<&ControlsController::ResetToDefaults>(this);
    _window->OnCloseClicked.Remove<&ControlsController::CloseClicked>(this);
    _localization.OnLanguageChanged.Remove<&ControlsController::LanguageChanged>(this);
}

void ControlsController::StartWaiting(KeyAction action, int slot) {
    // A slot outside 0 and 1 is ignored and leaves a wait already under way as it was.
    if (slot < 0 || slot >= KeyBindings::SlotCount) return;
    _waiting = Slot{action, slot};
    Say({});
    Refresh();
}

bool ControlsController::OfferKey(engine::Key key) {
    if (!_waiting) return false;
    // The wait ends before the key is judged, so a refused key ends it too and Refresh puts the
    // old label back.
    const Slot slot = *_waiting;
    _waiting.reset();
    // Escape stops here and never reaches Bind, so this list cannot assign it, although it is a
    // default key of Back.
    if (key == engine::Key::Escape || key == engine::Key::None || key >= engine::Key::Count) {
        Say({});
        Refresh();
        return true;
    }
    KeyBindings bindings = _settingsManager.Bindings();
    const KeyBindings::BindResult result = bindings.Bind(slot.action, slot.slot, key);
    if (result.bound) {
        _settingsManager.SetBindings(bindings);
        Say({});
    } else if (result.holder) {
        // Offering W to Down while Up holds it shows W's name, a colon and the translated text
        // with {action} replaced by the term of Up. A translation without the mark is shown
        // unchanged.
        std::string text = _localization.Translate("Controls/Taken");
        const std::string mark = "{action}";
        if (const auto at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), ActionText(*result.holder));
        Say(KeyText(key) + ": " + text);
    }
    Refresh();
    return true;
}

void ControlsController::ResetToDefaults() {
    _waiting.reset();
    _settingsManager.SetBindings(KeyBindings{});
    Say(_localization.Translate("Controls/ResetDone"));
    Refresh();
}

void ControlsController::Refresh() {
    if (!_window) return;
    const KeyBindings& bindings = _settingsManager.Bindings();
    for (std::size_t a = 0; a < KeyActionCount; ++a)
        for (int slot = 0; slot < KeyBindings::SlotCount; ++slot) {
            const auto action = static_cast<KeyAction>(a);
            const bool waiting = _waiting && _waiting->action == action && _waiting->slot == slot;
            _window->SetKeyLabel(action, slot,
                                 waiting ? _localization.Translate("Controls/PressKey")
                                         : KeyText(bindings.Get(action, slot)));
        }
}

// Letters, digits and signs read the same in every language; the named keys have terms.
std::string ControlsController::KeyText(engine::Key key) const {
    // An empty slot reads as a dash.
    if (key == engine::Key::None) return "-";
    const std::string term = "Key/" + std::string(engine::KeyName(key));
    if (_localization.HasTerm(term)) return _localization.Translate(term);
    return std::string(engine::KeyName(key));
}

std::string ControlsController::ActionText(KeyAction action) const {
    return _localization.Translate("Controls/" +
                                   std::string(KeyActionNames[static_cast<std::size_t>(action)]));
}

void ControlsController::Say(std::string text) {
    if (_window) _window->SetMessage(std::move(text));
}

}  // namespace services
