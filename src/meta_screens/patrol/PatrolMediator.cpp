/*
 * Connects the patrol windows to the timer, the reward and patrol controllers, the energy and the
 * ads. While the main window is shown, every second tick recomputes the regular reward and redraws
 * it. A claim is checked, its amounts are computed where needed, and OnTakeClicked_Mediator is
 * raised; paying happens later, in ShowPatrolTakeWindow. The amounts live in the reward
 * controller, so whatever was computed last is what gets paid. _take5H protects five-hour amounts
 * from the ticks until HidePatrolTakeWindow clears it.
 */
#include "meta_screens/patrol/PatrolMediator.h"

#include <chrono>
#include <cstdio>

#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "economy/energy/EnergyController.h"
#include "economy/items/IResource.h"
#include "economy/patrol/PatrolController.h"
#include "engine/localization/Localization.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolTakeWindow.h"
#include "outlets/analytics/Analytics.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardController.h"
#include "services/ads/ADS_Manager.h"
#include "ui/RefusalNotice.h"

namespace meta_screens {
namespace {

constexpr int FiveHours = 5;
// Used both to enable the button in Refresh and to check the press in TakeClicked; the two must
// agree.
constexpr std::chrono::minutes RegularClaimTime{10};

}  // namespace

PatrolMediator::PatrolMediator(olm::quillon::EngineObjectContainer& engineObjects,
                               battle::RewardController& rewardController,
                               economy::PatrolController& patrolController,
                               economy::EnergyController& energyController,
                               services::Analytics& analytics, core::GlobalTimer& globalTimer,
                               engine::Localization& localization)
    : _engineObjects(engineObjects),
      _rewardController(rewardController),
      _patrolController(patrolController),
      _energyController(energyController),
      _analytics(analytics),
      _globalTimer(globalTimer),
      _localization(localization) {}

PatrolMediator::~PatrolMediator() {
    // After a container dispose the timer may already be freed, so the flag keeps the destructor
    // from reaching for it again.
    if (!_disposed) Dispose();
}

// The container disposes everything before it frees anything: this is the last moment the
// ads manager and the timer are sure to exist.
void PatrolMediator::Dispose() {
    // Must run while _adsManager is still set, because it removes the listener through that
    // pointer.
    UnsubscribeMain();
    UnsubscribeTake();
    _adsManager = nullptr;
    _disposed = true;
}

void PatrolMediator::SetAdsManager(services::ADS_Manager* adsManager) {
    if (adsManager == _adsManager) return;
    // A screen that is shown follows the new manager's announcements, not the old one's.
    const bool shown = _mainWindow.Get() && _mainWindow->IsShown();
    // The old manager has to be released before the pointer changes; afterwards UnsubscribeMain
    // could no longer reach it.
    if (_adsManager) _adsManager->OnShopAdShowed.Remove<&PatrolMediator::AdShowed>(this);
    _adsManager = adsManager;
    if (shown && _adsManager) _adsManager->OnShopAdShowed.Add<&PatrolMediator::AdShowed>(this);
}

// Looks the window up once and keeps a handle. A failed lookup is not remembered, so the next call
// tries again.
MainPatrolWindow* PatrolMediator::MainWindow() {
    if (MainPatrolWindow* window = _mainWindow.Get()) return window;
    MainPatrolWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _mainWindow = found;
    return found;
}

PatrolTakeWindow* PatrolMediator::TakeWindow() {
    if (PatrolTakeWindow* window = _takeWindow.Get()) return window;
    PatrolTakeWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _takeWindow = found;
    return found;
}

std::string PatrolMediator::FormatPatrolTime(long long seconds) {
    // Negative times show as 00:00:00. 93784 seconds are 26 h 3 min 4 s, and 26 % 24 gives
    // "02:03:04": whole days are dropped.
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

void PatrolMediator::ShowMainWindow() {
    MainPatrolWindow* window = MainWindow();
    if (!window) return;
    window->Show();
    // The rate texts must be set before Refresh, which puts the hourly amounts into them.
    window->SetRateTexts(_localization.Translate("Patrol/GoldPerHour"),
                         _localization.Translate("Patrol/ExpPerHour"));
    // 0 asks for the regular claim's amounts, where the five-hour claims pass FiveHours. Refresh
    // only reads the results, so this comes first.
    _rewardController.CalculatePatrolReward(0);
    Refresh(*window);
    SubscribeMain(*window);
}

void PatrolMediator::HideMainWindow() {
    UnsubscribeMain();
    // Uses the stored handle only: a window that was never looked up was not shown from here.
    if (MainPatrolWindow* window = _mainWindow.Get(); window && window->IsShown()) window->Hide();
}

void PatrolMediator::Refresh(MainPatrolWindow& window) {
    const auto time = _patrolController.PatrolTime();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    window.SetTime(_localization.Translate("UI/PatrolTime") + " " + FormatPatrolTime(seconds));
    const battle::RewardController& r = _rewardController;
    // The last two arguments are claims still left, whatever their getters are called: the claim
    // handlers refuse at 0.
    window.SetPatrolRewardView(r.PatrolGoldInHour(), r.PatrolExpInHour(), r.PatrolGoldValue(),
                               r.PatrolExpValue(), r.PatrolScrollValue(), r.ParolPartValue(),
                               _patrolController.TakenEnergyPatrol(), _patrolController.ShowedAd());
    // 9:59 keeps the regular claim disabled, 10:00 enables it.
    window.UpdateTakeButton(time >= RegularClaimTime);
}

void PatrolMediator::SecondTick() {
    // A tick during a five-hour claim would replace its amounts with the regular ones before they
    // are paid and revealed.
    if (_take5H) return;
    MainPatrolWindow* window = _mainWindow.Get();
    if (!window) return;
    _rewardController.CalculatePatrolReward(0);
    Refresh(*window);
}

bool PatrolMediator::IsPayoutOpen() {
    // Reads the handle without a lookup; before the first payout it is empty, which counts as
    // closed.
    PatrolTakeWindow* window = _takeWindow.Get();
    return window && window->IsShown();
}

// Only one payout window at a time.
void PatrolMediator::TakeClicked() {
    if (IsPayoutOpen()) return;
    // The time is checked again at the press, because the button only reflects the last refresh.
    // No new reward is computed here: the payout takes the amounts of the last refresh.
    if (_patrolController.CalculatePatrolTime() < RegularClaimTime) return;
    _analytics.Patrol(false, "Time");
    OnTakeClicked_Mediator.Invoke();
}

// The claim is checked again here: the button shows the state of the last refresh, and a
// claim whose energy could not be spent must not pay.
void PatrolMediator::Take5HClicked() {
    if (IsPayoutOpen()) return;
    // Checked before the energy is spent, so a refusal for want of claims costs nothing.
    if (_patrolController.TakenEnergyPatrol() <= 0) {
        Refuse(_localization.Translate("Refusal/NoEnergyClaims"));
        return;
    }
    // The last check, since success has already taken the energy. Nothing after it may refuse the
    // claim.
    if (!_energyController.TrySpendEnergy(MainPatrolWindow::EnergyPrice)) {
        Refuse(battle::RefusalNotice::Needed(_localization, "Refusal/NotEnoughEnergy",
                                             MainPatrolWindow::EnergyPrice));
        return;
    }
    _analytics.Patrol(false, "Energy");
    // Set before the five-hour amounts are computed and before the event, so that no tick can
    // overwrite them on the way to the payout.
    _take5H = true;
    _rewardController.CalculatePatrolReward(FiveHours);
    _patrolController.EnergyPatrolTaken();
    OnTakeClicked_Mediator.Invoke();
}

void PatrolMediator::ShowAdClicked() {
    if (IsPayoutOpen()) return;
    if (_patrolController.ShowedAd() <= 0) {
        Refuse(_localization.Translate("Refusal/NoVideoClaims"));
        return;
    }
    if (!_adsManager) return;
    // Only starts the video. The claim is counted and computed in AdShowed, once the manager
    // announces that it was shown.
    _adsManager->ShowAds_PatrolReward();
}

void PatrolMediator::Refuse(const std::string& reason) {
    battle::RefusalNotice* notice = nullptr;
    // Without a notice in the registry the reason is dropped and the claim is still refused.
    if (_engineObjects.TryGetObject(notice)) notice->Say(reason);
}

void PatrolMediator::AdShowed() {
    // The count is read again because time passes between the press and the end of the video. At 0
    // the announcement pays nothing.
    if (_patrolController.ShowedAd() <= 0) return;
    _analytics.Patrol(false, "AD");
    _patrolController.PatrolAdShowed();
    _take5H = true;
    _rewardController.CalculatePatrolReward(FiveHours);
    OnTakeClicked_Mediator.Invoke();
}

void PatrolMediator::SubscribeMain(MainPatrolWindow& window) {
    // Showing the screen twice must not leave two listeners, or one press would be handled twice.
    UnsubscribeMain();
    window.OnCloseClicked.Add<&PatrolMediator::CloseClicked>(this);
    window.OnTakeClicked.Add<&PatrolMediator::TakeClicked>(this);
    window.OnTakeClicked_5H.Add<&PatrolMediator::Take5HClicked>(this);
    window.OnShowAdClicked.Add<&PatrolMediator::ShowAdClicked>(this);
    _globalTimer.OnSecondTick.Add<&PatrolMediator::SecondTick>(this);
    if (_adsManager) _adsManager->OnShopAdShowed.Add<&PatrolMediator::AdShowed>(this);
}

void PatrolMediator::UnsubscribeMain() {
    // The timer and the ads manager come before the window check: they can outlive the window, and
    // their listeners must go even when it is gone.
    _globalTimer.OnSecondTick.Remove<&PatrolMediator::SecondTick>(this);
    if (_adsManager) _adsManager->OnShopAdShowed.Remove<&PatrolMediator::AdShowed>(this);
    MainPatrolWindow* window = _mainWindow.Get();
    if (!window) return;
    window->OnCloseClicked.Remove<&PatrolMediator::CloseClicked>(this);
    window->OnTakeClicked.Remove<&PatrolMediator::TakeClicked>(this);
    window->OnTakeClicked_5H.Remove<&PatrolMediator::Take5HClicked>(this);
    window->OnShowAdClicked.Remove<&PatrolMediator::ShowAdClicked>(this);
}

// The claim time moves before anything is paid, in the same step: however the window is left
// and whenever the process stops, the period cannot be paid again, and a stop between the two
// loses the payout rather than doubling it.
void PatrolMediator::ShowPatrolTakeWindow() {
    PatrolTakeWindow* window = TakeWindow();
    // Without the window the claim time stays where it was and nothing is paid.
    if (!window) return;
    window->Show();
    _patrolController.SetLastPatrolRewardTime();
    _rewardController.RecievePatrolReward();
    window->SetItems(_rewardController.PatrolGoldValue(), _rewardController.PatrolExpValue(),
                     _rewardController.PatrolRewardResources());
    UnsubscribeTake();
    window->OnClaimClicked.Add<&PatrolMediator::ClaimClicked>(this);
    window->OnResourceClicked.Add<&PatrolMediator::ShowResourceInformation>(this);
}

void PatrolMediator::HidePatrolTakeWindow() {
    // Cleared before the SecondTick below, which would otherwise return at once and leave the old
    // figures on the main window.
    _take5H = false;
    UnsubscribeTake();
    HideResourceInformation();
    if (PatrolTakeWindow* window = _takeWindow.Get()) {
        // Done even if the window is already hidden, so that a running reveal stops and the
        // entries go back to their pool.
        window->ClearRewards();
        if (window->IsShown()) window->Hide();
    }
    // The main window shows the restarted patrol at once, not a second later.
    if (MainPatrolWindow* main = _mainWindow.Get(); main && main->IsShown()) SecondTick();
}

void PatrolMediator::ClaimClicked() {
    OnClaimClicked_Mediator.Invoke();
}

void PatrolMediator::UnsubscribeTake() {
    PatrolTakeWindow* window = _takeWindow.Get();
    if (!window) return;
    window->OnClaimClicked.Remove<&PatrolMediator::ClaimClicked>(this);
    window->OnResourceClicked.Remove<&PatrolMediator::ShowResourceInformation>(this);
}

void PatrolMediator::ShowResourceInformation(const economy::IResource& resource) {
    battle::ResourcesInformationWindow* info = _informationWindow.Get();
    if (!info && _engineObjects.TryGetObject(info)) _informationWindow = info;
    if (!info) return;
    // Name and description are each passed twice, as the key and as its translation.
    info->SetInfo(resource.ItemIcon(), resource.ItemName(),
                  _localization.Translate(resource.ItemName()), resource.Description(),
                  _localization.Translate(resource.Description()));
    if (!info->IsShown()) info->Show();
    // Pressing another resource while the information is open reuses the window; removing first
    // keeps a single close listener.
    info->OnCloseClicked.Remove<&PatrolMediator::HideResourceInformation>(this);
    info->OnCloseClicked.Add<&PatrolMediator::HideResourceInformation>(this);
}

// Serves both as the close handler and as part of HidePatrolTakeWindow, so it must also work when
// the information was never opened.
void PatrolMediator::HideResourceInformation() {
    battle::ResourcesInformationWindow* info = _informationWindow.Get();
    if (!info) return;
    info->OnCloseClicked.Remove<&PatrolMediator::HideResourceInformation>(this);
    if (info->IsShown()) info->Hide();
}

}  // namespace meta_screens
