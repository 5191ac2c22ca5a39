#include "services/settings/SettingsManager.h"

#include "container/EngineObjectContainer.h"
#include "outlets/audio/AudioController.h"
#include "save/SaveSystem.h"
#include "services/settings/SettingsWindow.h"

namespace services {

void SettingsManager::Initialize() {
    if (const auto sound = _saveSystem.GetValue<bool>(save::NameField::IsSoundEnabled))
        _audioController.SetSoundEnables(*sound);
    if (const auto music = _saveSystem.GetValue<bool>(save::NameField::IsMusicEnabled))
        _audioController.SetMusicEnabled(*music);
}

void SettingsManager::Show() {
    if (!_engineObjects.TryGetObject(_window)) return;
    Detach();
    _window->OnCloseSettingsButtonClicked.Add<&SettingsManager::CloseClicked>(this);
    _window->OnSwitchMuteSoundClicked.Add<&SettingsManager::SoundSwitched>(this);
    _window->OnSwitchMuteBGClicked.Add<&SettingsManager::MusicSwitched>(this);
    _window->OnLanguageButtonClicked.Add<&SettingsManager::LanguageClicked>(this);
    _window->CheckSwitch(_audioController);
    _window->Show();
}

void SettingsManager::Hide() {
    // The window may have gone with its scene since it was shown.
    if (!_engineObjects.TryGetObject(_window)) return;
    Detach();
    _window->Hide();
    _window = nullptr;
}

void SettingsManager::Detach() {
    _window->OnCloseSettingsButtonClicked.Remove<&SettingsManager::CloseClicked>(this);
    _window->OnSwitchMuteSoundClicked.Remove<&SettingsManager::SoundSwitched>(this);
    _window->OnSwitchMuteBGClicked.Remove<&SettingsManager::MusicSwitched>(this);
    _window->OnLanguageButtonClicked.Remove<&SettingsManager::LanguageClicked>(this);
}

void SettingsManager::SoundSwitched(bool muted) {
    _audioController.SetSoundEnables(!muted);
    _saveSystem.SetValue(save::NameField::IsSoundEnabled, !muted);
}

void SettingsManager::MusicSwitched(bool muted) {
    _audioController.SetMusicEnabled(!muted);
    _saveSystem.SetValue(save::NameField::IsMusicEnabled, !muted);
}

}  // namespace services
