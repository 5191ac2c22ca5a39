#pragma once
// Drives the patrol screen and its payout window: shows the patrol time and what a claim pays,
// refreshed every counted second, runs the three claims and pays the payout, and raises its
// own events for the patrol states.
#include <string>

#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace battle {
class ResourcesInformationWindow;
class RewardController;
}  // namespace battle
namespace core {
class GlobalTimer;
}
namespace economy {
class EnergyController;
class IResource;
class PatrolController;
}  // namespace economy
namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace services {
class ADS_Manager;
class Analytics;
}  // namespace services

namespace meta_screens {

class MainPatrolWindow;
class PatrolTakeWindow;

class PatrolMediator final : public olm::quillon::IDisposable {
  public:
    QUILLON_INJECT(PatrolMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   battle::RewardController& rewardController,
                   economy::PatrolController& patrolController,
                   economy::EnergyController& energyController, services::Analytics& analytics,
                   core::GlobalTimer& globalTimer, engine::Localization& localization);
    ~PatrolMediator() override;
    PatrolMediator(const PatrolMediator&) = delete;
    PatrolMediator& operator=(const PatrolMediator&) = delete;

    // The video claim shows its video here; without it the video button does nothing.
    void SetAdsManager(services::ADS_Manager* adsManager);

    engine::Event<> OnCloseClicked_Mediator;
    engine::Event<> OnTakeClicked_Mediator;
    engine::Event<> OnClaimClicked_Mediator;

    // Nothing without the window in the registry.
    void ShowMainWindow();
    void HideMainWindow();
    // Restarts the patrol, then pays the amounts computed last and reveals them.
    void ShowPatrolTakeWindow();
    void HidePatrolTakeWindow();

    // From the start of a five-hour claim until the payout window closes.
    bool Take5H() const { return _take5H; }
    // "hh:mm:ss" with the hours within the day.
    static std::string FormatPatrolTime(long long seconds);

    void Dispose() override;

  private:
    MainPatrolWindow* MainWindow();
    PatrolTakeWindow* TakeWindow();
    void Refresh(MainPatrolWindow& window);
    bool IsPayoutOpen();
    void SecondTick();
    void CloseClicked() { OnCloseClicked_Mediator.Invoke(); }
    void TakeClicked();
    void Take5HClicked();
    void ShowAdClicked();
    void AdShowed();
    // Says on the refusal notice why a claim was not taken.
    void Refuse(const std::string& reason);
    void ClaimClicked();
    void SubscribeMain(MainPatrolWindow& window);
    void UnsubscribeMain();
    void UnsubscribeTake();
    void ShowResourceInformation(const economy::IResource& resource);
    void HideResourceInformation();

    olm::quillon::EngineObjectContainer& _engineObjects;
    battle::RewardController& _rewardController;
    economy::PatrolController& _patrolController;
    economy::EnergyController& _energyController;
    services::Analytics& _analytics;
    core::GlobalTimer& _globalTimer;
    engine::Localization& _localization;
    services::ADS_Manager* _adsManager = nullptr;
    engine::Handle<MainPatrolWindow> _mainWindow;
    engine::Handle<PatrolTakeWindow> _takeWindow;
    engine::Handle<battle::ResourcesInformationWindow> _informationWindow;
    bool _take5H = false;
    bool _disposed = false;
};

}  // namespace meta_screens
