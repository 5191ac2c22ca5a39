#pragma once
// The language list: one toggle per language (one of a group, so exactly one is on) and a
// close button. A toggle switched on reports its language by name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/event/Event.h"
#include "services/settings/LangKey.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace services {

struct LangToggle {
    engine::Toggle* toggleLang = nullptr;
    LangKey langKeyToggle = LangKey::English;
};

class LanguageWindow final : public battle::CanvasGroupWindow {
  public:
    void Bind(engine::Button& closeButton) { _closeButton = &closeButton; }

    engine::Event<const std::string&> OnChangeLangClicked;
    engine::Event<> OnCloseLanguageButtonClicked;

    void ChangeLangClick(const std::string& lang) { OnChangeLangClicked.Invoke(lang); }
    void OnClose() { OnCloseLanguageButtonClicked.Invoke(); }
    // Rebuilds the toggle list from the language buttons under the window.
    void UpdateToggle();
    // Switches on the toggle of `language` (a LangKey name) without reporting a change; an
    // unknown name leaves the toggles as they are.
    void SelectLanguage(std::string_view language);

    engine::Button* CloseButton() const { return _closeButton; }
    const std::vector<LangToggle>& LangToggles() const { return _langToggles; }
    engine::Toggle* ToggleFor(LangKey key) const;

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    engine::Button* _closeButton = nullptr;
    std::vector<LangToggle> _langToggles;
};

}  // namespace services
