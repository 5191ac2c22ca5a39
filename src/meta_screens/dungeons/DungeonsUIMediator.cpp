/*
 * Connects the dungeons screen's windows to the economy and the game flow. Each show call looks
 * its window up in the registry; the list and rating windows are also kept in handles, which their
 * hide calls and the destructor use. A list choice and a rating table press are passed on through
 * this class's own events, while a start press is settled here, ending in a spent ticket and a
 * chosen chapter.
 */
#include "meta_screens/dungeons/DungeonsUIMediator.h"

#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "container/EngineObjectContainer.h"
#include "economy/inventory/InventoryController.h"
#include "engine/log/Log.h"
#include "meta_screens/dungeons/BackgroundDungeonsWindow.h"
#include "meta_screens/dungeons/MainDungeonsWindow.h"
#include "meta_screens/dungeons/RatingDungeonsWindow.h"

namespace meta_screens {

DungeonsUIMediator::DungeonsUIMediator(olm::quillon::EngineObjectContainer& engineObjects,
                                       battle::AllChaptersConfig& allChaptersConfig,
                                       economy::InventoryController& inventoryController,
                                       battle::IGameFlow& gameFlow,
                                       engine::Localization& localization)
    : _engineObjects(engineObjects),
      _allChaptersConfig(allChaptersConfig),
      _inventoryController(inventoryController),
      _gameFlow(gameFlow),
      _localization(localization) {}

// The windows' events hold this object's address while subscribed, so both sets of handlers must
// come off before it goes.
DungeonsUIMediator::~DungeonsUIMediator() {
    UnsubscribeMain();
    UnsubscribeRating();
}

void DungeonsUIMediator::Show() {
    BackgroundDungeonsWindow* background = nullptr;
    if (_engineObjects.TryGetObject(background)) background->Show();
}

void DungeonsUIMediator::Hide() {
    BackgroundDungeonsWindow* background = nullptr;
    if (_engineObjects.TryGetObject(background)) background->Hide();
}

void DungeonsUIMediator::ShowMainDungeonsWindow() {
    MainDungeonsWindow* window = nullptr;
    if (!_engineObjects.TryGetObject(window)) return;
    _mainWindow = window;
    window->Show();
    // Removing first keeps a second show without a hide in between from subscribing twice, which
    // would report one tap as two choices.
    window->OnDungeonSelected.Remove<&DungeonsUIMediator::DungeonSelected>(this);
    window->OnDungeonSelected.Add<&DungeonsUIMediator::DungeonSelected>(this);
}

// Works on the window remembered by the last show, so before any show it does nothing.
void DungeonsUIMediator::HideMainDungeonsWindow() {
    UnsubscribeMain();
    if (MainDungeonsWindow* window = _mainWindow.Get()) window->Hide();
}

void DungeonsUIMediator::ShowRatingDungeonWindow() {
    RatingDungeonsWindow* window = nullptr;
    if (!_engineObjects.TryGetObject(window)) return;
    _ratingWindow = window;
    // Set ahead of Show so that text the window builds while showing can already be translated.
    window->SetLocalization(&_localization);
    window->Show();
    // The count is read again at every show, so tickets gained or spent since the last one are
    // reflected.
    window->SetTicketsInfo(_inventoryController.GetResourceAmount(economy::ResourceType::Ticket));
    window->OnRatingStartClicked.Remove<&DungeonsUIMediator::RatingStartClicked>(this);
    window->OnRatingStartClicked.Add<&DungeonsUIMediator::RatingStartClicked>(this);
    window->OnRatingInfoClicked.Remove<&DungeonsUIMediator::RatingInfoClicked>(this);
    window->OnRatingInfoClicked.Add<&DungeonsUIMediator::RatingInfoClicked>(this);
}

void DungeonsUIMediator::HideRatingDungeonWindow() {
    UnsubscribeRating();
    if (RatingDungeonsWindow* window = _ratingWindow.Get()) window->Hide();
}

void DungeonsUIMediator::RatingStartClicked() {
    // Checked here as well as by the window's disabled button: with 0 tickets the press ends
    // before any lookup or spending.
    if (_inventoryController.GetResourceAmount(economy::ResourceType::Ticket) <= 0) return;
    // Looked up before the ticket is spent: a missing dungeon must not cost one.
    battle::Chapter* chapter = _allChaptersConfig.Find(EndlessChapterNumber);
    if (!chapter) {
        engine::Log::Error("dungeons: there is no endless chapter " +
                           std::to_string(EndlessChapterNumber) + " in the chapter map");
        return;
    }
    // Both early returns are behind us, so each accepted start costs one ticket: with 1 left it
    // goes through, and the next press stops at the check above.
    _inventoryController.SpendResource(economy::ResourceType::Ticket, 1);
    _gameFlow.ChapterChosen(chapter);
}

void DungeonsUIMediator::UnsubscribeMain() {
    if (MainDungeonsWindow* window = _mainWindow.Get())
        window->OnDungeonSelected.Remove<&DungeonsUIMediator::DungeonSelected>(this);
}

// Start and info are subscribed together in the show call, so they are removed together; a new
// handler added there needs its removal here.
void DungeonsUIMediator::UnsubscribeRating() {
    if (RatingDungeonsWindow* window = _ratingWindow.Get()) {
        window->OnRatingStartClicked.Remove<&DungeonsUIMediator::RatingStartClicked>(this);
        window->OnRatingInfoClicked.Remove<&DungeonsUIMediator::RatingInfoClicked>(this);
    }
}

}  // namespace meta_screens
