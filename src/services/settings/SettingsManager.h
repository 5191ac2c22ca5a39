#pragma once
// Drives the settings window: the switches mute and unmute the sound and music of the audio
// controller and store the choice (IsSoundEnabled, IsMusicEnabled); close and the language
// button are passed on as its own events.
#include "container/Inject.h"
#include "engine/event/Event.h"

namespace olm::quillon {
class EngineObjectContainer;
}
namespace save {
class SaveSystem;
}

namespace services {

class AudioController;
class SettingsWindow;

class SettingsManager {
  public:
    QUILLON_INJECT(SettingsManager, olm::quillon::EngineObjectContainer& engineObjects,
                   AudioController& audioController, save::SaveSystem& saveSystem)
        : _engineObjects(engineObjects),
          _audioController(audioController),
          _saveSystem(saveSystem) {}

    // Start-up: gives the audio controller the stored flags; a missing flag keeps the scene's.
    void Initialize();

    engine::Event<> OnCloseClicked_Mediator;
    engine::Event<> OnLanguageButtonClicked_Mediator;

    // Stops quietly when the scene has no settings window.
    void Show();
    void Hide();

  private:
    void CloseClicked() { OnCloseClicked_Mediator.Invoke(); }
    void LanguageClicked() { OnLanguageButtonClicked_Mediator.Invoke(); }
    void SoundSwitched(bool muted);
    void MusicSwitched(bool muted);
    void Detach();

    olm::quillon::EngineObjectContainer& _engineObjects;
    AudioController& _audioController;
    save::SaveSystem& _saveSystem;
    SettingsWindow* _window = nullptr;
};

}  // namespace services
