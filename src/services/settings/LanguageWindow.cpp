/*
 * Keeps a list that pairs each language button's toggle with its key, and passes the close
 * button's click on as the window's own event. UpdateToggle fills the list that SelectLanguage and
 * ToggleFor search, so it has to run before them.
 */
#include "services/settings/LanguageWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/settings/LangButton.h"

namespace services {

void LanguageWindow::UpdateToggle() {
    std::vector<LangButton*> buttons;
    GetGameObject().GetComponentsInChildren<LangButton>(buttons, true);
    // Cleared so that a repeated call replaces the entries instead of doubling them.
    _langToggles.clear();
    for (const LangButton* button : buttons)
        if (button->GetToggle())
            _langToggles.push_back({button->GetToggle(), button->GetLangKey()});
}

void LanguageWindow::SelectLanguage(std::string_view language) {
    for (const LangToggle& entry : _langToggles)
        if (entry.toggleLang && language == ToString(entry.langKeyToggle))
            entry.toggleLang->SetIsOnWithoutNotify(true);
}

engine::Toggle* LanguageWindow::ToggleFor(LangKey key) const {
    for (const LangToggle& entry : _langToggles)
        if (entry.langKeyToggle == key) return entry.toggleLang;
    // Reached for a key without an entry, and for every key before UpdateToggle has run.
    return nullptr;
}

void LanguageWindow::Subscribe() {
    if (!_closeButton) return;
    _closeButton->OnClick.Remove<&LanguageWindow::OnClose>(this);
    _closeButton->OnClick.Add<&LanguageWindow::OnClose>(this);
}

void LanguageWindow::Unsubscribe() {
    if (_closeButton) _closeButton->OnClick.Remove<&LanguageWindow::OnClose>(this);
}

}  // namespace services
