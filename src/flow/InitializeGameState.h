/*
 * Declares the game state that turns a loaded save into initialised controllers. It is constructed
 * with a reference to each object it works on, Enter begins the load, and the private
 * InitializeControllers completes the job. The step list is public, so other code can walk the
 * same sequence that start-up uses. Adding a controller takes a forward declaration, a constructor
 * parameter, a member and a step.
 */
#pragma once
// Start-up: waits for the start loading screen, initialises every long-lived controller in
// one fixed order, hides the start screen and moves to the lobby.
#include <functional>
#include <string>
#include <vector>

#include "container/EngineObjectContainer.h"
#include "container/Inject.h"
#include "play/states/IGameFlow.h"
#include "states/GameStateMachine.h"
#include "states/IState.h"

namespace battle {
// Forward declarations are enough in this header because it only names references to these
// classes; the source file includes the full definitions to call them.
class ChapterProgressController;
class FpsController;
class PlayerController;
}  // namespace battle
namespace economy {
class BankController;
class EnergyController;
class InventoryController;
class PatrolController;
class SaveGoodController;
class SaveItemController;
class ShopController;
class TalentController;
}  // namespace economy
namespace save {
class SaveSystem;
}
namespace services {
class Analytics;
class DailyReward;
class SessionManager;
class ADS_Manager;
class PlayerInformationController;
class PurchaseRewardController;
class RaitingController;
class LanguageController;
class SettingsManager;
}  // namespace services

namespace flow {

// Owns none of the objects it refers to, so they must outlive it. Its reference members also mean
// it cannot be assigned to.
class InitializeGameState final : public olm::states::IGameState, public olm::states::IState {
  public:
    // The parameters must match the constructor's definition in the source file in type and order.
    QUILLON_INJECT(InitializeGameState, battle::IGameFlow& gameFlow,
                   olm::quillon::EngineObjectContainer& engineObjects, save::SaveSystem& saveSystem,
                   battle::ChapterProgressController& chapterProgressController,
                   battle::PlayerController& playerController, battle::FpsController& fpsController,
                   economy::EnergyController& energyController,
                   economy::BankController& bankController,
                   economy::SaveItemController& saveItemController,
                   economy::InventoryController& inventoryController,
                   economy::TalentController& talentController, services::Analytics& analytics,
                   services::SessionManager& sessionManager, services::DailyReward& dailyReward,
                   economy::PatrolController& patrolController,
                   economy::SaveGoodController& saveGoodController,
                   economy::ShopController& shopController,
                   services::PlayerInformationController& playerInformationController,
                   services::ADS_Manager& adsManager,
                   services::PurchaseRewardController& purchaseRewardController,
                   services::RaitingController& raitingController,
                   services::LanguageController& languageController,
                   services::SettingsManager& settingsManager);

    // Returning from here does not by itself mean that start-up succeeded: the start screen may be
    // absent or the load may fail, and neither is reported to the caller.
    void Enter() override;
    // Nothing to undo: the controllers stay in use after start-up, and the start screen is hidden
    // before the move to the lobby.
    void Exit() override {}

    // One initialisation step: what it initialises, and the call.
    struct Step {
        // Points at a string literal in the list, so it needs no freeing and stays valid for the
        // whole run.
        const char* name;
        // Captures the state that built it and may be called only while that state lives.
        std::function<void()> run;
    };
    // The controllers' initialisation, in the order start-up runs it; the one place where
    // that order is written down.
    std::vector<Step> InitializationSteps();

  private:
    // Called from the save's success callback; calling it earlier would initialise controllers
    // from a save that has not been loaded.
    void InitializeControllers();

    // Members are initialised in the order declared here, so keep the constructor's initialiser
    // list in the same order.
    battle::IGameFlow& _gameFlow;
    olm::quillon::EngineObjectContainer& _engineObjects;
    // Loaded before the first step runs, and passed on to the tutorial in the last one.
    save::SaveSystem& _saveSystem;
    battle::ChapterProgressController& _chapterProgressController;
    battle::PlayerController& _playerController;
    battle::FpsController& _fpsController;
    economy::EnergyController& _energyController;
    economy::BankController& _bankController;
    economy::SaveItemController& _saveItemController;
    economy::InventoryController& _inventoryController;
    economy::TalentController& _talentController;
    services::Analytics& _analytics;
    services::SessionManager& _sessionManager;
    services::DailyReward& _dailyReward;
    economy::PatrolController& _patrolController;
    economy::SaveGoodController& _saveGoodController;
    economy::ShopController& _shopController;
    services::PlayerInformationController& _playerInformationController;
    services::ADS_Manager& _adsManager;
    // Has no step under its own name: it is initialised inside the ADS_Manager step, right after
    // the ads manager.
    services::PurchaseRewardController& _purchaseRewardController;
    services::RaitingController& _raitingController;
    services::LanguageController& _languageController;
    services::SettingsManager& _settingsManager;
};

}  // namespace flow
