/*
 * Links one toggle to one language: Setup starts listening, a switch to on is passed to the
 * language window, and OnDestroy stops listening.
 */
#include "services/settings/LangButton.h"

#include "engine/ui/Toggle.h"
#include "services/settings/LanguageWindow.h"

namespace services {

void LangButton::Setup(LanguageWindow& languageWindow, engine::Toggle& toggle, LangKey langKey) {
    // A repeated Setup first leaves the earlier toggle, so that one no longer reports and the same
    // toggle is not listened to twice.
    if (engine::Toggle* old = _toggle.Get())
        old->OnValueChanged.Remove<&LangButton::ToggleChanged>(this);
    _languageWindow = &languageWindow;
    _toggle = &toggle;
    _langKey = langKey;
    toggle.OnValueChanged.Add<&LangButton::ToggleChanged>(this);
}

void LangButton::ToggleChanged(bool isOn) {
    if (!isOn) return;
    if (LanguageWindow* window = _languageWindow.Get()) window->ChangeLangClick(ToString(_langKey));
}

void LangButton::OnDestroy() {
    if (engine::Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged.Remove<&LangButton::ToggleChanged>(this);
}

}  // namespace services
