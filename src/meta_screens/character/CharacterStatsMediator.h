#pragma once
// Drives the stats tab: shows the talents and buys one level per tap, then redraws; a tap the
// gold does not cover says so on the refusal notice.
#include "container/Inject.h"
#include "economy/talents/Talent.h"
#include "engine/scene/Handle.h"

namespace economy {
class TalentController;
}
namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace meta_screens {

class CharacterStatsWindow;

class CharacterStatsMediator {
  public:
    QUILLON_INJECT(CharacterStatsMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   economy::TalentController& talentController, engine::Localization& localization)
        : _engineObjects(engineObjects),
          _talentController(talentController),
          _localization(localization) {}
    ~CharacterStatsMediator();
    CharacterStatsMediator(const CharacterStatsMediator&) = delete;
    CharacterStatsMediator& operator=(const CharacterStatsMediator&) = delete;

    // Nothing without the window in the registry.
    void Show();
    void Hide();

  private:
    CharacterStatsWindow* Window();
    void TalentPressed(economy::TalentName name);
    void Unsubscribe();

    olm::quillon::EngineObjectContainer& _engineObjects;
    economy::TalentController& _talentController;
    engine::Localization& _localization;
    engine::Handle<CharacterStatsWindow> _window;
};

}  // namespace meta_screens
