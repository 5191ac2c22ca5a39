/*
 * Shows rewarded videos and pays the gift that belongs to the request. A ShowAds_ method sets
 * typeADS, ShowAD fixes it as _shownType, the reward event takes it over as _giftType, and a
 * delayed call hands that to ApplyGift. When a video closes or fails to show, CreateAndLoadAd puts
 * a new one in its place. Dispose ends both the ad and a gift still waiting.
 */
#include "services/ads/ADS_Manager.h"

#include <string>

#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "engine/ads/IRewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenService.h"
#include "outlets/analytics/Analytics.h"
#include "save/SaveSystem.h"
#include "services/ads/AdsConfig.h"

namespace services {

ADS_Manager::ADS_Manager(save::SaveSystem& saveSystem, Analytics& analytics, AdsConfig& configADS,
                         economy::BankController& bankController,
                         economy::EnergyController& energyController, engine::Engine& engine,
                         engine::IRewardedVideoService& videoService)
    : _saveSystem(saveSystem),
      _analytics(analytics),
      _configADS(configADS),
      _bankController(bankController),
      _energyController(energyController),
      _engine(engine),
      _videoService(videoService) {}

ADS_Manager::~ADS_Manager() {
    Dispose();
}

// With AdFree set no ad is created, so ShowAD finds none and returns. After Dispose the call
// starts nothing.
void ADS_Manager::Initialize() {
    _adFree = _saveSystem.GetValue<bool>(save::NameField::AdFree).value_or(false);
    if (_adFree || _disposed) return;
    _videoService.Initialize({});
    CreateAndLoadAd();
}

void ADS_Manager::ShowAD() {
    if (!_rewardedAd || !_rewardedAd->IsLoaded()) return;
    // Fixed for this video, because typeADS can change while it plays: a gift paid late from the
    // video before sets it to Null in ApplyGift.
    _shownType = typeADS;
    _rewardEarned = false;
    _videoIsReady = false;
    _rewardedAd->Show();
}

void ADS_Manager::ShowAds_ShopBuyEmeralds() {
    typeADS = TypeADS::Shop_BuyEmeralds;
    ShowAD();
}

void ADS_Manager::ShowAds_PatrolReward() {
    typeADS = TypeADS::PatrolReward;
    ShowAD();
}

void ADS_Manager::ShowAds_AddEnergy() {
    typeADS = TypeADS::AddEnergy;
    ShowAD();
}

// May run twice, by hand and from the destructor. The delayed call is killed because it uses this
// object; ReleaseAd moves the ad into _closedAd, so that is reset last.
void ADS_Manager::Dispose() {
    _disposed = true;
    _pendingGift.Kill();
    ReleaseAd();
    _closedAd.reset();
}

void ADS_Manager::CreateAndLoadAd() {
    ReleaseAd();
    _rewardedAd = _videoService.CreateRewardedAd(_configADS.ShownUnitId());
    if (!_rewardedAd) return;
    engine::IRewardedAd& ad = *_rewardedAd;
    ad.OnAdLoaded.Add<&ADS_Manager::HandleRewardedAdLoaded>(this);
    ad.OnAdFailedToLoad.Add<&ADS_Manager::HandleRewardedAdFailedToLoad>(this);
    ad.OnAdOpening.Add<&ADS_Manager::HandleRewardedAdOpening>(this);
    ad.OnAdFailedToShow.Add<&ADS_Manager::HandleRewardedAdFailedToShow>(this);
    ad.OnUserEarnedReward.Add<&ADS_Manager::HandleUserEarnedReward>(this);
    ad.OnAdClosed.Add<&ADS_Manager::HandleRewardedAdClosed>(this);
    // Comes after the handlers are added, so a result reported during the call is not missed.
    ad.LoadAd();
}

void ADS_Manager::ReleaseAd() {
    _videoIsReady = false;
    if (!_rewardedAd) return;
    _rewardedAd->OnAdLoaded.RemoveAllOf(this);
    _rewardedAd->OnAdFailedToLoad.RemoveAllOf(this);
    _rewardedAd->OnAdOpening.RemoveAllOf(this);
    _rewardedAd->OnAdFailedToShow.RemoveAllOf(this);
    _rewardedAd->OnUserEarnedReward.RemoveAllOf(this);
    _rewardedAd->OnAdClosed.RemoveAllOf(this);
    // Kept alive, since the event of this same ad may still be running when its handler gets here.
    // It is freed when the next ad is released or on Dispose.
    _closedAd = std::move(_rewardedAd);
}

void ADS_Manager::HandleRewardedAdLoaded() {
    _videoIsReady = true;
    engine::Log::Info("HandleRewardedAdLoaded event received");
}

void ADS_Manager::HandleRewardedAdFailedToLoad(const std::string& message) {
    _videoIsReady = false;
    engine::Log::Warning("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void ADS_Manager::HandleRewardedAdOpening() {
    engine::Log::Info("HandleRewardedAdOpening event received");
}

void ADS_Manager::HandleRewardedAdFailedToShow(const std::string& message) {
    engine::Log::Warning("HandleRewardedAdFailedToShow event received with message: " + message);
    // A video that never played cannot be shown again: load the next one.
    CreateAndLoadAd();
}

void ADS_Manager::HandleUserEarnedReward() {
    // One gift per video, however often the service reports it.
    if (_rewardEarned) return;
    _rewardEarned = true;
    // A gift still waiting from the video before is paid now, so neither is lost.
    if (_pendingGift.IsActive()) {
        // Killed before paying, so the old call cannot pay the same gift again.
        _pendingGift.Kill();
        ApplyGift(_giftType);
    }
    // Set after the payment above, because ApplyGift sets _giftType to Null.
    _giftType = _shownType;
    _pendingGift = _engine.GetTweens().DelayedCall(
        GiftDelaySeconds,
        [this] {
            _pendingGift.Reset();
            ApplyGift(_giftType);
        },
        true);
}

void ADS_Manager::HandleRewardedAdClosed() {
    engine::Log::Info("HandleRewardedAdClosed event received");
    // A gift already earned waits in _pendingGift, apart from the ad, so replacing the ad does not
    // lose it.
    CreateAndLoadAd();
}

// Takes the type by value, so clearing _giftType at the end does not touch it.
void ADS_Manager::ApplyGift(TypeADS type) {
    switch (type) {
        case TypeADS::AddEnergy:
            _energyController.AddEnergyAD();
            break;
        case TypeADS::PatrolReward:
            // Nothing is credited here for a patrol; the listeners of the event are told, as they
            // are after emeralds.
            OnShopAdShowed.Invoke();
            break;
        case TypeADS::Shop_BuyEmeralds:
            _bankController.RecieveEmeralds(ShopAdEmeralds);
            OnShopAdShowed.Invoke();
            break;
        case TypeADS::Null:
            break;
    }
    _analytics.SendEvent_ADS(std::string(ToString(type)), _configADS.AdUnitId);
    _giftType = TypeADS::Null;
    typeADS = TypeADS::Null;
}

}  // namespace services
