#pragma once
// The player's language: applies the stored one at start, drives the language window, and
// makes a chosen language current at once (every text bound to a term follows it) and stored
// under LangCode.
#include <string>

#include "container/Inject.h"
#include "engine/event/Event.h"

namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace save {
class SaveSystem;
}

namespace services {

class LanguageWindow;

class LanguageController {
  public:
    QUILLON_INJECT(LanguageController, olm::quillon::EngineObjectContainer& engineObjects,
                   save::SaveSystem& saveSystem, engine::Localization& localization)
        : _engineObjects(engineObjects), _saveSystem(saveSystem), _localization(localization) {}

    engine::Event<> OnCloseLanguageClicked_Mediator;

    // Makes the stored language current; an empty entry keeps the current one, an unknown
    // name is reported and kept as it is.
    void Initialize();
    // Stops quietly when the scene has no language window.
    void Show();
    void Hide();
    // `lang` is a language's name ("French"); an unknown name is reported and changes nothing.
    void ChangeLang(const std::string& lang);

    // The last language made current through this controller; empty before any.
    const std::string& CurrentLang() const { return _curLang; }

  private:
    void CloseClicked() { OnCloseLanguageClicked_Mediator.Invoke(); }
    void Detach();

    olm::quillon::EngineObjectContainer& _engineObjects;
    save::SaveSystem& _saveSystem;
    engine::Localization& _localization;
    std::string _curLang;
    LanguageWindow* _window = nullptr;
};

}  // namespace services
