#pragma once
// Sits on one language toggle: when the toggle is switched on, tells the language window the
// name of its language.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/settings/LangKey.h"

namespace engine {
class Toggle;
}

namespace services {

class LanguageWindow;

class LangButton final : public engine::Component {
  public:
    LangButton() { SetReceivesFrameCallbacks(false); }

    // Scene wiring: the window told, the toggle listened to, and its language.
    void Setup(LanguageWindow& languageWindow, engine::Toggle& toggle, LangKey langKey);

    engine::Toggle* GetToggle() const { return _toggle.Get(); }
    LangKey GetLangKey() const { return _langKey; }

  protected:
    void OnDestroy() override;

  private:
    // Only the toggle that turns on reports: the one its group turns off names the language
    // being left.
    void ToggleChanged(bool isOn);

    engine::Handle<LanguageWindow> _languageWindow;
    engine::Handle<engine::Toggle> _toggle;
    LangKey _langKey = LangKey::English;
};

}  // namespace services
