#include "services/settings/SettingsWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "outlets/audio/AudioController.h"

namespace services {

void SettingsWindow::CheckSwitch(const AudioController& audioController) {
    if (_w.switchManagerSound)
        _w.switchManagerSound->SetIsOnWithoutNotify(audioController.IsSoundEnabled());
    if (_w.switchManagerBG)
        _w.switchManagerBG->SetIsOnWithoutNotify(audioController.IsMusicEnabled());
}

void SettingsWindow::Subscribe() {
    Unsubscribe();
    if (_w.switchManagerSound)
        _w.switchManagerSound->OnValueChanged.Add<&SettingsWindow::SwitchSoundClicked>(this);
    if (_w.switchManagerBG)
        _w.switchManagerBG->OnValueChanged.Add<&SettingsWindow::SwitchBGClicked>(this);
    if (_w.closeButton) _w.closeButton->OnClick.Add<&SettingsWindow::OnClose>(this);
    if (_w.languageButton)
        _w.languageButton->OnClick.Add<&SettingsWindow::LanguageButtonClicked>(this);
}

void SettingsWindow::Unsubscribe() {
    if (_w.switchManagerSound)
        _w.switchManagerSound->OnValueChanged.Remove<&SettingsWindow::SwitchSoundClicked>(this);
    if (_w.switchManagerBG)
        _w.switchManagerBG->OnValueChanged.Remove<&SettingsWindow::SwitchBGClicked>(this);
    if (_w.closeButton) _w.closeButton->OnClick.Remove<&SettingsWindow::OnClose>(this);
    if (_w.languageButton)
        _w.languageButton->OnClick.Remove<&SettingsWindow::LanguageButtonClicked>(this);
}

}  // namespace services
