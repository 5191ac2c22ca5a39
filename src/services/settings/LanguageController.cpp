/*
 * Moves the player's language between the save entry, the localisation service and the language
 * window. Initialize applies the stored name without writing it back, while a choice made in the
 * window arrives at ChangeLang, which updates the service, _curLang and LangCode together. Show
 * and Hide attach and detach the window's events, and a press on its close button is only passed
 * on through the mediator event.
 */
#include "services/settings/LanguageController.h"

#include "container/EngineObjectContainer.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "save/SaveSystem.h"
#include "services/settings/LanguageWindow.h"

namespace services {

void LanguageController::Initialize() {
    const std::optional<std::string> stored =
        _saveSystem.GetValue<std::string>(save::NameField::LangCode);
    if (!stored || stored->empty()) return;
    const std::optional<engine::Language> language = engine::LanguageFromString(*stored);
    if (!language) {
        engine::Log::Error("LanguageController: LangCode holds an unknown language \"" + *stored +
                           "\"; the current language stays");
        return;
    }
    _curLang = *stored;
    _localization.SetCurrentLanguage(*language);
}

void LanguageController::Show() {
    if (!_engineObjects.TryGetObject(_window)) return;
    // Removing first keeps a second Show without a Hide from leaving two handlers on each event.
    Detach();
    _window->OnCloseLanguageButtonClicked.Add<&LanguageController::CloseClicked>(this);
    _window->OnChangeLangClicked.Add<&LanguageController::ChangeLang>(this);
    // Must come before SelectLanguage, which searches only the list rebuilt here.
    _window->UpdateToggle();
    // Asks the service and not _curLang, which is still empty when nothing was stored.
    _window->SelectLanguage(engine::ToString(_localization.CurrentLanguage()));
    _window->Show();
}

void LanguageController::Hide() {
    if (!_engineObjects.TryGetObject(_window)) return;
    Detach();
    _window->Hide();
    _window = nullptr;
}

void LanguageController::Detach() {
    _window->OnCloseLanguageButtonClicked.Remove<&LanguageController::CloseClicked>(this);
    _window->OnChangeLangClicked.Remove<&LanguageController::ChangeLang>(this);
}

void LanguageController::ChangeLang(const std::string& lang) {
    const std::optional<engine::Language> language = engine::LanguageFromString(lang);
    if (!language) {
        engine::Log::Error("LanguageController: no language named \"" + lang + "\"");
        return;
    }
    _localization.SetCurrentLanguage(*language);
    _curLang = lang;
    _saveSystem.SetValue(save::NameField::LangCode, lang);
}

}  // namespace services
