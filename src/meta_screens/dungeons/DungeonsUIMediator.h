#pragma once
// Drives the dungeons screen's windows: the backdrop, the dungeon list and the rating dungeon
// window with its ticket count; a start spends one ticket and enters the endless battle.
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "meta_screens/dungeons/DungeonsButtonType.h"
#include "play/states/IGameFlow.h"

namespace battle {
class AllChaptersConfig;
}
namespace economy {
class InventoryController;
}
namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace meta_screens {

class BackgroundDungeonsWindow;
class MainDungeonsWindow;
class RatingDungeonsWindow;

class DungeonsUIMediator {
  public:
    // The endless dungeon's key in the chapter map.
    static constexpr int EndlessChapterNumber = -1;

    QUILLON_INJECT(DungeonsUIMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   battle::AllChaptersConfig& allChaptersConfig,
                   economy::InventoryController& inventoryController, battle::IGameFlow& gameFlow,
                   engine::Localization& localization);
    ~DungeonsUIMediator();
    DungeonsUIMediator(const DungeonsUIMediator&) = delete;
    DungeonsUIMediator& operator=(const DungeonsUIMediator&) = delete;

    engine::Event<DungeonsButtonType> OnDungeonSelected;
    engine::Event<> OnRatingInfoClicked;

    // Each does nothing without its window in the registry.
    void Show();
    void Hide();
    void ShowMainDungeonsWindow();
    void HideMainDungeonsWindow();
    void ShowRatingDungeonWindow();
    void HideRatingDungeonWindow();

  private:
    void DungeonSelected(DungeonsButtonType type) { OnDungeonSelected.Invoke(type); }
    void RatingInfoClicked() { OnRatingInfoClicked.Invoke(); }
    void RatingStartClicked();
    void UnsubscribeMain();
    void UnsubscribeRating();

    olm::quillon::EngineObjectContainer& _engineObjects;
    battle::AllChaptersConfig& _allChaptersConfig;
    economy::InventoryController& _inventoryController;
    battle::IGameFlow& _gameFlow;
    engine::Localization& _localization;
    engine::Handle<MainDungeonsWindow> _mainWindow;
    engine::Handle<RatingDungeonsWindow> _ratingWindow;
};

}  // namespace meta_screens
