#pragma once
// Drives the character screen's frame: shows it with the hero's damage and health, keeps them
// current while shown, and relays the tab presses for the character meta state.
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace battle {
class PlayerStatsController;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace meta_screens {

class CharacterMainWindow;

class CharacterMainMediator {
  public:
    QUILLON_INJECT(CharacterMainMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   battle::PlayerStatsController& playerStatsController)
        : _engineObjects(engineObjects), _playerStatsController(playerStatsController) {}
    ~CharacterMainMediator();
    CharacterMainMediator(const CharacterMainMediator&) = delete;
    CharacterMainMediator& operator=(const CharacterMainMediator&) = delete;

    engine::Event<> OnItemsClicked;
    engine::Event<> OnStatsClicked;

    // Nothing without the window in the registry.
    void Show();
    void Hide();
    // As a press of the items tab (or the stats tab): highlight and raise.
    void ShowItems();
    void ShowStats();

  private:
    CharacterMainWindow* Window();
    void Subscribe();
    void Unsubscribe();
    void StatsChanged();
    void ItemsClicked() { OnItemsClicked.Invoke(); }
    void StatsClicked() { OnStatsClicked.Invoke(); }

    olm::quillon::EngineObjectContainer& _engineObjects;
    battle::PlayerStatsController& _playerStatsController;
    engine::Handle<CharacterMainWindow> _window;
};

}  // namespace meta_screens
