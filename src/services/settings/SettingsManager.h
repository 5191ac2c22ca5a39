#pragma once
// Drives the settings window: the switches mute and unmute the sound and music of the audio
// controller and store the choice (IsSoundEnabled, IsMusicEnabled); the other preferences
// (PlayerSettings) are stored beside them, the volumes applied here and the rest read by the
// window each frame (Revision tells when they changed); the key bindings are kept the same way
// in a field of their own; close and the language and controls buttons are passed on as its
// own events.
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "services/settings/KeyBindings.h"
#include "services/settings/PlayerSettings.h"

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

    // Start-up: gives the audio controller the stored flags and volumes; a missing flag keeps
    // the scene's. Unreadable preferences are logged and fall back field by field; their
    // stored text stays until the player changes one.
    void Initialize();

    const PlayerSettings& Preferences() const { return _preferences; }
    // Applies and stores them.
    void SetPreferences(const PlayerSettings& preferences);
    // Counts the changes since start, so the window applies each once.
    int Revision() const { return _revision; }

    // Read at start like the preferences; unusable stored bindings are logged and replaced by
    // the defaults, the other settings untouched.
    const KeyBindings& Bindings() const { return _bindings; }
    // Stores them.
    void SetBindings(const KeyBindings& bindings);
    int BindingsRevision() const { return _bindingsRevision; }

    engine::Event<> OnCloseClicked_Mediator;
    engine::Event<> OnLanguageButtonClicked_Mediator;
    engine::Event<> OnControlsButtonClicked_Mediator;

    // Stops quietly when the scene has no settings window.
    void Show();
    void Hide();

  private:
    void CloseClicked() { OnCloseClicked_Mediator.Invoke(); }
    void LanguageClicked() { OnLanguageButtonClicked_Mediator.Invoke(); }
    void ControlsClicked() { OnControlsButtonClicked_Mediator.Invoke(); }
    void SoundSwitched(bool muted);
    void MusicSwitched(bool muted);
    void PreferencesChanged();
    void ApplyVolumes();
    void Detach();

    olm::quillon::EngineObjectContainer& _engineObjects;
    AudioController& _audioController;
    save::SaveSystem& _saveSystem;
    SettingsWindow* _window = nullptr;
    PlayerSettings _preferences;
    int _revision = 0;
    KeyBindings _bindings;
    int _bindingsRevision = 0;
};

}  // namespace services
