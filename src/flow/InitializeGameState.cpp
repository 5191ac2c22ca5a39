#include "flow/InitializeGameState.h"

#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/units/FpsController.h"
#include "core/LoadingScreenToStart.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/inventory/SaveItemController.h"
#include "economy/talents/TalentController.h"
#include "engine/log/Log.h"
#include "flow/MetaGameState.h"
#include "save/SaveSystem.h"
#include "services/analytics/Analytics.h"

namespace flow {

InitializeGameState::InitializeGameState(
    olm::states::GameStateMachine& gameStateMachine,
    olm::quillon::EngineObjectContainer& engineObjects, save::SaveSystem& saveSystem,
    battle::ChapterProgressController& chapterProgressController,
    battle::PlayerController& playerController, battle::FpsController& fpsController,
    economy::EnergyController& energyController, economy::BankController& bankController,
    economy::SaveItemController& saveItemController,
    economy::InventoryController& inventoryController, economy::TalentController& talentController,
    services::Analytics& analytics)
    : _gameStateMachine(gameStateMachine),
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
      _analytics(analytics) {}

std::vector<InitializeGameState::Step> InitializeGameState::InitializationSteps() {
    // The fixed order of start-up; controllers not built yet join at their place in it:
    // sessions, profile, chapter progress, hero, saved items, inventory, saved goods, talents,
    // rating, energy, bank, analytics, shop, daily reward, ads, patrol, frame rate, tutorial.
    return {
        {"ChapterProgressController", [this] { _chapterProgressController.Initialize(); }},
        {"PlayerController", [this] { _playerController.Initialize(); }},
        {"SaveItemController", [this] { _saveItemController.LoadPlayerItems(); }},
        {"InventoryController", [this] { _inventoryController.Initialize(); }},
        {"TalentController", [this] { _talentController.Initialize(); }},
        {"EnergyController", [this] { _energyController.Initialize(); }},
        {"BankController", [this] { _bankController.Initialize(); }},
        {"Analytics", [this] { _analytics.Initialize(); }},
        {"FpsController", [this] { _fpsController.Initialize(); }},
    };
}

void InitializeGameState::Enter() {
    core::LoadingScreenToStart* startScreen = nullptr;
    if (!_engineObjects.TryGetObject(startScreen)) return;  // the game stays on the start screen
    // A save that cannot be loaded keeps the game on the start screen rather than starting
    // over a progress it could not read.
    _saveSystem.Initialize()
        .Then([this] { InitializeControllers(); })
        .Catch([](const std::string& why) { engine::Log::Error("start-up stopped: " + why); });
}

void InitializeGameState::InitializeControllers() {
    for (const Step& step : InitializationSteps()) step.run();
    core::LoadingScreenToStart* startScreen = nullptr;
    if (_engineObjects.TryGetObject(startScreen)) startScreen->Hide();
    _gameStateMachine.Enter<MetaGameState>();
}

}  // namespace flow
