#pragma once
// The settings screen: the sound and music switches (each shows its channel as enabled when
// on) with their volume sliders, the screen-shake, hit-flash, fullscreen and vsync switches,
// the frame-cap and UI-scale sliders, the language and controls buttons and the close button.
#include "engine/event/Event.h"
#include "services/settings/PlayerSettings.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace services {

class AudioController;

class SettingsWindow final : public battle::CanvasGroupWindow {
  public:
    struct Widgets {
        engine::Toggle* switchManagerSound = nullptr;
        engine::Toggle* switchManagerBG = nullptr;
        engine::Button* closeButton = nullptr;
        engine::Button* languageButton = nullptr;
        engine::Button* controlsButton = nullptr;
        engine::Slider* soundVolume = nullptr;  // percent
        engine::Slider* musicVolume = nullptr;
        engine::Text* soundVolumeText = nullptr;
        engine::Text* musicVolumeText = nullptr;
        engine::Toggle* screenShake = nullptr;
        engine::Toggle* hitFlash = nullptr;
        engine::Toggle* fullscreen = nullptr;
        engine::Toggle* vsync = nullptr;
        engine::Slider* frameCap = nullptr;  // frames a second
        engine::Text* frameCapText = nullptr;
        engine::Slider* uiScale = nullptr;  // percent
        engine::Text* uiScaleText = nullptr;
    };

    void Bind(const Widgets& widgets) { _w = widgets; }
    const Widgets& GetWidgets() const { return _w; }

    // Raised with the state the switch showed before the click (on: enabled), which is true
    // exactly when the click mutes the channel.
    engine::Event<bool> OnSwitchMuteBGClicked;
    engine::Event<bool> OnSwitchMuteSoundClicked;
    engine::Event<> OnCloseSettingsButtonClicked;
    engine::Event<> OnLanguageButtonClicked;
    engine::Event<> OnControlsButtonClicked;
    // Any of the preferences' widgets changed; Preferences() reads them.
    engine::Event<> OnPreferencesChanged;

    // Sets the switches to the audio controller's flags without reporting a click.
    void CheckSwitch(const AudioController& audioController);
    // Sets the preferences' widgets without reporting a change.
    void ShowPreferences(const PlayerSettings& settings);
    // `base` with what the widgets show.
    PlayerSettings Preferences(PlayerSettings base) const;
    void LanguageButtonClicked() { OnLanguageButtonClicked.Invoke(); }
    void ControlsButtonClicked() { OnControlsButtonClicked.Invoke(); }
    void OnClose() { OnCloseSettingsButtonClicked.Invoke(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    // A toggle has already flipped when it reports, so the state it showed is the opposite.
    void SwitchSoundClicked(bool isOn) { OnSwitchMuteSoundClicked.Invoke(!isOn); }
    void SwitchBGClicked(bool isOn) { OnSwitchMuteBGClicked.Invoke(!isOn); }

    void PreferenceToggled(bool) { PreferencesChanged(); }
    void PreferenceSlid(float) { PreferencesChanged(); }
    void PreferencesChanged();
    void UpdateNumbers();

    Widgets _w;
};

}  // namespace services
