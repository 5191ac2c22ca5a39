/*
 * Moves the player's settings between the save, the audio controller and the settings window.
 * Initialize loads stored values over the members' defaults; later changes go through
 * SetPreferences or SetBindings, which drop a value equal to the current one and otherwise store
 * it and raise a revision counter. Show finds the window, hooks handlers to its events and fills
 * it; Hide undoes this. The two mute switches bypass the preferences and go straight to audio and
 * save.
 */
#include "services/settings/SettingsManager.h"

#include <nlohmann/json.hpp>

#include "container/EngineObjectContainer.h"
#include "engine/log/Log.h"
#include "outlets/audio/AudioController.h"
#include "save/SaveSystem.h"
#include "services/settings/SettingsWindow.h"

namespace services {

void SettingsManager::Initialize() {
    if (const auto sound = _saveSystem.GetValue<bool>(save::NameField::IsSoundEnabled))
        _audioController.SetSoundEnables(*sound);
    if (const auto music = _saveSystem.GetValue<bool>(save::NameField::IsMusicEnabled))
        _audioController.SetMusicEnabled(*music);
    const auto& fields = _saveSystem.GetSaveData().saveFields;
    const auto stored = fields.find(save::ToString(save::NameField::PlayerSettings));
    std::string error;
    if (stored != fields.end() && !PlayerSettings::Parse(stored->second, _preferences, error))
        engine::Log::Error("SettingsManager: " + error);
    // Runs without a stored field too, so that the default volumes reach the audio controller.
    ApplyVolumes();
    // Raised even when nothing was stored, so a reader that starts from 0 sees 1 and applies the
    // preferences once.
    ++_revision;
    const auto keys = fields.find(save::ToString(save::NameField::KeyBindings));
    if (keys != fields.end() && !KeyBindings::Parse(keys->second, _bindings, error))
        engine::Log::Error("SettingsManager: " + error);
    ++_bindingsRevision;
}

void SettingsManager::SetBindings(const KeyBindings& bindings) {
    if (bindings == _bindings) return;
    _bindings = bindings;
    _saveSystem.SetValue(save::NameField::KeyBindings, nlohmann::json::parse(_bindings.ToJson()));
    ++_bindingsRevision;
}

void SettingsManager::SetPreferences(const PlayerSettings& preferences) {
    if (preferences == _preferences) return;
    _preferences = preferences;
    _saveSystem.SetValue(save::NameField::PlayerSettings,
                         nlohmann::json::parse(_preferences.ToJson()));
    ApplyVolumes();
    ++_revision;
}

void SettingsManager::ApplyVolumes() {
    // Percent becomes a fraction: 85 gives 0.85.
    _audioController.SetVolumes(static_cast<float>(_preferences.soundVolume) / 100.0f,
                                static_cast<float>(_preferences.musicVolume) / 100.0f);
}

void SettingsManager::PreferencesChanged() {
    // The current preferences go in as the base, so a field whose widget is missing keeps its
    // value.
    if (_window) SetPreferences(_window->Preferences(_preferences));
}

void SettingsManager::Show() {
    if (!_engineObjects.TryGetObject(_window)) return;
    // Clears handlers left by an earlier Show; otherwise one click would run them twice.
    Detach();
    _window->OnCloseSettingsButtonClicked.Add<&SettingsManager::CloseClicked>(this);
    _window->OnSwitchMuteSoundClicked.Add<&SettingsManager::SoundSwitched>(this);
    _window->OnSwitchMuteBGClicked.Add<&SettingsManager::MusicSwitched>(this);
    _window->OnLanguageButtonClicked.Add<&SettingsManager::LanguageClicked>(this);
    _window->OnControlsButtonClicked.Add<&SettingsManager::ControlsClicked>(this);
    _window->OnPreferencesChanged.Add<&SettingsManager::PreferencesChanged>(this);
    // This and the next call set widgets silently, so filling the window does not come back
    // through the handlers just added.
    _window->CheckSwitch(_audioController);
    _window->ShowPreferences(_preferences);
    _window->Show();
}

void SettingsManager::Hide() {
    // The window may have gone with its scene since it was shown.
    if (!_engineObjects.TryGetObject(_window)) return;
    Detach();
    _window->Hide();
    // From here PreferencesChanged does nothing until the next Show.
    _window = nullptr;
}

// Needs a non-null _window, which Show and Hide check first. The list must mirror the additions in
// Show.
void SettingsManager::Detach() {
    _window->OnCloseSettingsButtonClicked.Remove<&SettingsManager::CloseClicked>(this);
    _window->OnSwitchMuteSoundClicked.Remove<&SettingsManager::SoundSwitched>(this);
    _window->OnSwitchMuteBGClicked.Remove<&SettingsManager::MusicSwitched>(this);
    _window->OnLanguageButtonClicked.Remove<&SettingsManager::LanguageClicked>(this);
    _window->OnControlsButtonClicked.Remove<&SettingsManager::ControlsClicked>(this);
    _window->OnPreferencesChanged.Remove<&SettingsManager::PreferencesChanged>(this);
}

void SettingsManager::SoundSwitched(bool muted) {
    // The window reports muted, the save keeps enabled: muted true stores false, the sense
    // Initialize reads back.
    _audioController.SetSoundEnables(!muted);
    _saveSystem.SetValue(save::NameField::IsSoundEnabled, !muted);
}

void SettingsManager::MusicSwitched(bool muted) {
    _audioController.SetMusicEnabled(!muted);
    _saveSystem.SetValue(save::NameField::IsMusicEnabled, !muted);
}

}  // namespace services
