/*
 * Passes button clicks on as window events and writes texts into the bound widgets, skipping those
 * that are null. Each key button gets its own callback carrying its action and slot, and the token
 * kept for it lets Unsubscribe remove it. Tokens are given back to the buttons bound at that
 * moment, so the widgets must not be swapped while subscribed.
 */
#include "services/settings/ControlsWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace services {

engine::Button* ControlsWindow::KeyButton(KeyAction action, int slot) const {
    if (slot < 0 || slot >= KeyBindings::SlotCount) return nullptr;
    return _w.rows[static_cast<std::size_t>(action)].keys[static_cast<std::size_t>(slot)];
}

void ControlsWindow::SetKeyLabel(KeyAction action, int slot, std::string text) {
    if (slot < 0 || slot >= KeyBindings::SlotCount) return;
    if (engine::Text* label =
            _w.rows[static_cast<std::size_t>(action)].labels[static_cast<std::size_t>(slot)])
        label->SetText(std::move(text));
}

void ControlsWindow::SetMessage(std::string text) {
    if (_w.message) _w.message->SetText(std::move(text));
}

void ControlsWindow::Subscribe() {
    // Gives back earlier tokens before the loop overwrites them.
    Unsubscribe();
    for (std::size_t a = 0; a < KeyActionCount; ++a)
        for (int slot = 0; slot < KeyBindings::SlotCount; ++slot) {
            engine::Button* button = _w.rows[a].keys[static_cast<std::size_t>(slot)];
            if (!button) continue;
            const auto action = static_cast<KeyAction>(a);
            // Tokens lie flat, two per action: Down (1) with slot 1 lands at 1 * 2 + 1 = 3.
            _tokens[a * KeyBindings::SlotCount + static_cast<std::size_t>(slot)] =
                button->OnClick.AddCallback(
                    [this, action, slot] { OnKeyClicked.Invoke(action, slot); });
        }
    if (_w.resetButton) _w.resetButton->OnClick.Add<&ControlsWindow::ResetClicked>(this);
    if (_w.closeButton) _w.closeButton->OnClick.Add<&ControlsWindow::CloseClicked>(this);
}

void ControlsWindow::Unsubscribe() {
    for (std::size_t a = 0; a < KeyActionCount; ++a)
        for (int slot = 0; slot < KeyBindings::SlotCount; ++slot) {
            auto& token = _tokens[a * KeyBindings::SlotCount + static_cast<std::size_t>(slot)];
            if (engine::Button* button = _w.rows[a].keys[static_cast<std::size_t>(slot)])
                button->OnClick.RemoveCallback(token);
            // Cleared so that a later Unsubscribe does not hand in a token already given back.
            token = 0;
        }
    if (_w.resetButton) _w.resetButton->OnClick.Remove<&ControlsWindow::ResetClicked>(this);
    if (_w.closeButton) _w.closeButton->OnClick.Remove<&ControlsWindow::CloseClicked>(this);
}

}  // namespace services
