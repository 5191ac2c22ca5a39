#pragma once
// The settings screen: the sound and music switches, the language button and the close
// button. Each switch shows its channel as enabled when on.
#include "engine/event/Event.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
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
    };

    void Bind(const Widgets& widgets) { _w = widgets; }
    const Widgets& GetWidgets() const { return _w; }

    // Raised with the state the switch showed before the click (on: enabled), which is true
    // exactly when the click mutes the channel.
    engine::Event<bool> OnSwitchMuteBGClicked;
    engine::Event<bool> OnSwitchMuteSoundClicked;
    engine::Event<> OnCloseSettingsButtonClicked;
    engine::Event<> OnLanguageButtonClicked;

    // Sets the switches to the audio controller's flags without reporting a click.
    void CheckSwitch(const AudioController& audioController);
    void LanguageButtonClicked() { OnLanguageButtonClicked.Invoke(); }
    void OnClose() { OnCloseSettingsButtonClicked.Invoke(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    // A toggle has already flipped when it reports, so the state it showed is the opposite.
    void SwitchSoundClicked(bool isOn) { OnSwitchMuteSoundClicked.Invoke(!isOn); }
    void SwitchBGClicked(bool isOn) { OnSwitchMuteBGClicked.Invoke(!isOn); }

    Widgets _w;
};

}  // namespace services
