/*
 * Translates between the window's widgets and plain settings values, and turns widget callbacks
 * into the window's own events. Values go in through setters that raise no notification and come
 * out through Preferences, which reads the widgets afresh instead of keeping a copy. A player's
 * change to a slider or preference toggle runs PreferencesChanged, which redraws the numbers and
 * then raises one common event. A widget pointer may be null and is then skipped.
 */
#include "services/settings/SettingsWindow.h"

#include <cmath>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "outlets/audio/AudioController.h"

namespace services {

// These two switches are not part of ShowPreferences, so a caller has to run both to fill the
// whole window.
void SettingsWindow::CheckSwitch(const AudioController& audioController) {
    if (_w.switchManagerSound)
        _w.switchManagerSound->SetIsOnWithoutNotify(audioController.IsSoundEnabled());
    if (_w.switchManagerBG)
        _w.switchManagerBG->SetIsOnWithoutNotify(audioController.IsMusicEnabled());
}

void SettingsWindow::ShowPreferences(const PlayerSettings& settings) {
    const auto set = [](engine::Slider* slider, int value) {
        if (slider) slider->SetValueWithoutNotify(static_cast<float>(value));
    };
    const auto check = [](engine::Toggle* toggle, bool on) {
        if (toggle) toggle->SetIsOnWithoutNotify(on);
    };
    set(_w.soundVolume, settings.soundVolume);
    set(_w.musicVolume, settings.musicVolume);
    set(_w.frameCap, settings.frameCap);
    set(_w.uiScale, settings.uiScale);
    check(_w.screenShake, settings.screenShake);
    check(_w.hitFlash, settings.hitFlash);
    check(_w.fullscreen, settings.fullscreen);
    check(_w.vsync, settings.vsync);
    // The silent setters do not reach PreferenceSlid, so the number labels have to be refreshed
    // here.
    UpdateNumbers();
}

// `base` is a copy: it is overwritten field by field and returned, and the caller's object stays
// as it was.
PlayerSettings SettingsWindow::Preferences(PlayerSettings base) const {
    const auto read = [](const engine::Slider* slider, int& value) {
        // Sliders hold floats; rounding takes 84.9999 to 85 where a plain cast would cut it to 84.
        if (slider) value = static_cast<int>(std::lround(slider->Value()));
    };
    const auto on = [](const engine::Toggle* toggle, bool& value) {
        if (toggle) value = toggle->IsOn();
    };
    read(_w.soundVolume, base.soundVolume);
    read(_w.musicVolume, base.musicVolume);
    read(_w.frameCap, base.frameCap);
    read(_w.uiScale, base.uiScale);
    on(_w.screenShake, base.screenShake);
    on(_w.hitFlash, base.hitFlash);
    on(_w.fullscreen, base.fullscreen);
    on(_w.vsync, base.vsync);
    return base;
}

void SettingsWindow::PreferencesChanged() {
    // Numbers first, so that listeners of the event find the labels already matching the sliders.
    UpdateNumbers();
    OnPreferencesChanged.Invoke();
}

void SettingsWindow::UpdateNumbers() {
    const auto show = [](const engine::Slider* slider, engine::Text* text, const char* unit) {
        // A slider at 85 with the unit "%" gives "85%"; the rounding is that of Preferences, so
        // the label shows the value that gets stored.
        if (slider && text) text->SetText(std::to_string(std::lround(slider->Value())) + unit);
    };
    show(_w.soundVolume, _w.soundVolumeText, "%");
    show(_w.musicVolume, _w.musicVolumeText, "%");
    show(_w.frameCap, _w.frameCapText, "");
    show(_w.uiScale, _w.uiScaleText, "%");
}

void SettingsWindow::Subscribe() {
    // Lets Subscribe run twice: each handler is removed before it is added, so one change is
    // reported once.
    Unsubscribe();
    for (engine::Toggle* toggle : {_w.screenShake, _w.hitFlash, _w.fullscreen, _w.vsync})
        if (toggle) toggle->OnValueChanged.Add<&SettingsWindow::PreferenceToggled>(this);
    for (engine::Slider* slider : {_w.soundVolume, _w.musicVolume, _w.frameCap, _w.uiScale})
        if (slider) slider->OnValueChanged.Add<&SettingsWindow::PreferenceSlid>(this);
    if (_w.switchManagerSound)
        _w.switchManagerSound->OnValueChanged.Add<&SettingsWindow::SwitchSoundClicked>(this);
    if (_w.switchManagerBG)
        _w.switchManagerBG->OnValueChanged.Add<&SettingsWindow::SwitchBGClicked>(this);
    if (_w.closeButton) _w.closeButton->OnClick.Add<&SettingsWindow::OnClose>(this);
    if (_w.languageButton)
        _w.languageButton->OnClick.Add<&SettingsWindow::LanguageButtonClicked>(this);
    if (_w.controlsButton)
        _w.controlsButton->OnClick.Add<&SettingsWindow::ControlsButtonClicked>(this);
}

// Must name the same widgets and handlers as Subscribe; one left out here would be added a second
// time by the next Subscribe.
void SettingsWindow::Unsubscribe() {
    for (engine::Toggle* toggle : {_w.screenShake, _w.hitFlash, _w.fullscreen, _w.vsync})
        if (toggle) toggle->OnValueChanged.Remove<&SettingsWindow::PreferenceToggled>(this);
    for (engine::Slider* slider : {_w.soundVolume, _w.musicVolume, _w.frameCap, _w.uiScale})
        if (slider) slider->OnValueChanged.Remove<&SettingsWindow::PreferenceSlid>(this);
    if (_w.switchManagerSound)
        _w.switchManagerSound->OnValueChanged.Remove<&SettingsWindow::SwitchSoundClicked>(this);
    if (_w.switchManagerBG)
        _w.switchManagerBG->OnValueChanged.Remove<&SettingsWindow::SwitchBGClicked>(this);
    if (_w.closeButton) _w.closeButton->OnClick.Remove<&SettingsWindow::OnClose>(this);
    if (_w.languageButton)
        _w.languageButton->OnClick.Remove<&SettingsWindow::LanguageButtonClicked>(this);
    if (_w.controlsButton)
        _w.controlsButton->OnClick.Remove<&SettingsWindow::ControlsButtonClicked>(this);
}

}  // namespace services
