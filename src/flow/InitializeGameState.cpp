/*
 * Takes the game from the start screen to the lobby. Enter makes sure the start screen exists and
 * asks the save to load; a successful load leads to InitializeControllers, which runs the steps in
 * list order, hides the screen and reports to the game flow. A failed load ends in a log line,
 * with no controller initialised. The callbacks and the steps hold a bare pointer to this state,
 * so it must stay alive until they have run.
 */
#include "flow/InitializeGameState.h"

#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/units/FpsController.h"
#include "core/LoadingScreenToStart.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/inventory/SaveItemController.h"
#include "economy/patrol/PatrolController.h"
#include "economy/shop/SaveGoodController.h"
#include "economy/shop/ShopController.h"
#include "economy/talents/TalentController.h"
#include "engine/log/Log.h"
#include "outlets/analytics/Analytics.h"
#include "save/SaveSystem.h"
#include "services/ads/ADS_Manager.h"
#include "services/ads/PurchaseRewardController.h"
#include "services/profile/PlayerInformationController.h"
#include "services/rating/RaitingController.h"
#include "services/sessions/DailyReward.h"
#include "services/sessions/SessionManager.h"
#include "services/settings/LanguageController.h"
#include "services/settings/SettingsManager.h"
#include "services/tutorial/TutorialManager.h"

namespace flow {

// Only stores the references. No controller is called here, because their initialisation has to
// wait until Enter has loaded the save.
InitializeGameState::InitializeGameState(
    battle::IGameFlow& gameFlow, olm::quillon::EngineObjectContainer& engineObjects,
    save::SaveSystem& saveSystem, battle::ChapterProgressController& chapterProgressController,
    battle::PlayerController& playerController, battle::FpsController& fpsController,
    economy::EnergyController& energyController, economy::BankController& bankController,
    economy::SaveItemController& saveItemController,
    economy::InventoryController& inventoryController, economy::TalentController& talentController,
    services::Analytics& analytics, services::SessionManager& sessionManager,
    services::DailyReward& dailyReward, economy::PatrolController& patrolController,
    economy::SaveGoodController& saveGoodController, economy::ShopController& shopController,
    services::PlayerInformationController& playerInformationController,
    services::ADS_Manager& adsManager, services::PurchaseRewardController& purchaseRewardController,
    services::RaitingController& raitingController,
    services::LanguageController& languageController, services::SettingsManager& settingsManager)
    : _gameFlow(gameFlow),
      _engineObjects(engineObjects),
      _saveSystem(saveSystem),
      _chapterProgressController(chapterProgressController),
      _playerController(playerController),
      _fpsController(fpsController),
      _energyController(energyController),
      _bankController(bankController),
      _saveItemController(saveItemController),
      _inventoryController(inventoryController),
      _talentController(talentController),
      _analytics(analytics),
      _sessionManager(sessionManager),
      _dailyReward(dailyReward),
      _patrolController(patrolController),
      _saveGoodController(saveGoodController),
      _shopController(shopController),
      _playerInformationController(playerInformationController),
      _adsManager(adsManager),
      _purchaseRewardController(purchaseRewardController),
      _raitingController(raitingController),
      _languageController(languageController),
      _settingsManager(settingsManager) {}

// Builds a new list on each call and runs nothing itself; the work happens when a caller invokes a
// step's run. Every lambda captures this, so the list must not be used after the state is gone. A
// new controller belongs after the ones whose data it reads, since the position in the list is the
// only thing that orders them.
std::vector<InitializeGameState::Step> InitializeGameState::InitializationSteps() {
    // The fixed order of start-up; controllers not built yet join at their place in it:
    // sessions, profile, chapter progress, hero, saved items, inventory, saved goods, talents,
    // rating, energy, bank, analytics, shop, daily reward, ads, patrol, frame rate, tutorial.
    return {
        {"SessionManager", [this] { _sessionManager.Initialize(); }},
        {"PlayerInformationController", [this] { _playerInformationController.Initialize(); }},
        {"ChapterProgressController", [this] { _chapterProgressController.Initialize(); }},
        {"PlayerController", [this] { _playerController.Initialize(); }},
        {"SaveItemController", [this] { _saveItemController.LoadPlayerItems(); }},
        {"InventoryController", [this] { _inventoryController.Initialize(); }},
        {"SaveGoodController", [this] { _saveGoodController.Initialize(); }},
        {"TalentController", [this] { _talentController.Initialize(); }},
        {"RaitingController", [this] { _raitingController.Initialize(); }},
        {"EnergyController", [this] { _energyController.Initialize(); }},
        {"BankController", [this] { _bankController.Initialize(); }},
        {"Analytics", [this] { _analytics.Initialize(); }},
        {"ShopController", [this] { _shopController.Initialize(); }},
        {"DailyReward", [this] { _dailyReward.Initialize(); }},
        {"ADS_Manager",
         [this] {
             // Two objects share this step: the ads manager is initialised first, then the
             // purchase rewards. Code that walks the list by name sees them as one entry.
             _adsManager.Initialize();
             _purchaseRewardController.Initialize();
         }},
        {"PatrolController", [this] { _patrolController.Initialize(); }},
        {"FpsController", [this] { _fpsController.Initialize(); }},
        // The stored choices: neither the localisation service nor the audio players keep
        // theirs over a restart.
        {"LanguageController", [this] { _languageController.Initialize(); }},
        {"SettingsManager", [this] { _settingsManager.Initialize(); }},
        {"TutorialManager",
         [this] {
             // The tutorial is not a constructor dependency but is looked up when the step runs;
             // with no instance the step does nothing. Standing last, it hands over analytics that
             // an earlier step has initialised and a save that was loaded before the first step.
             if (auto* tutorial = services::TutorialManager::Instance()) {
                 tutorial->SetAnalytics(_analytics);
                 tutorial->SetSaveSystem(_saveSystem);
             }
         }},
    };
}

// Starts the load and leaves the rest to its callbacks, so no controller may be relied on until
// the success callback has run.
void InitializeGameState::Enter() {
    core::LoadingScreenToStart* startScreen = nullptr;
    // The pointer is used only as a check here. Testing before the load means that without a start
    // screen neither the save nor the controllers are touched.
    if (!_engineObjects.TryGetObject(startScreen)) return;  // the game stays on the start screen
    // A save that cannot be loaded keeps the game on the start screen rather than starting
    // over a progress it could not read.
    _saveSystem.Initialize()
        .Then([this] { InitializeControllers(); })
        .Catch([](const std::string& why) { engine::Log::Error("start-up stopped: " + why); });
}

// The success half of Enter. It takes no arguments and reports no failure: each step is expected
// to find the save already loaded.
void InitializeGameState::InitializeControllers() {
    // The temporary list lives until the loop ends. An exception from a step would leave the
    // method, so the later steps, the hiding of the screen and the call to Loaded would not
    // happen.
    for (const Step& step : InitializationSteps()) step.run();
    core::LoadingScreenToStart* startScreen = nullptr;
    // Looked up again instead of being kept from Enter, so no pointer has to survive the load. If
    // the screen is gone by now, only the hiding is skipped and the game still moves on.
    if (_engineObjects.TryGetObject(startScreen)) startScreen->Hide();
    // Has to come last: the lobby that follows expects the controllers to be initialised.
    _gameFlow.Loaded();
}

}  // namespace flow
