#pragma once
// The single gateway to rewarded videos: shows one for a purpose (TypeADS), pays the gift half a
// real-time second after the viewer earned it, reports the view, and keeps the next ad loading.
// A player with the ad-free flag never loads an ad.
#include <memory>

#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/tween/TweenHandle.h"
#include "services/ads/TypeADS.h"

namespace economy {
class BankController;
class EnergyController;
}  // namespace economy
namespace engine {
class Engine;
class IRewardedAd;
class IRewardedVideoService;
}  // namespace engine
namespace save {
class SaveSystem;
}

namespace services {

class AdsConfig;
class Analytics;

class ADS_Manager final : public olm::quillon::IDisposable {
  public:
    static constexpr double ShopAdEmeralds = 10.0;
    // Real time, so the gift arrives while the game's time scale is 0.
    static constexpr float GiftDelaySeconds = 0.5f;

    QUILLON_INJECT(ADS_Manager, save::SaveSystem& saveSystem, Analytics& analytics,
                   AdsConfig& configADS, economy::BankController& bankController,
                   economy::EnergyController& energyController, engine::Engine& engine,
                   engine::IRewardedVideoService& videoService);
    ~ADS_Manager() override;
    ADS_Manager(const ADS_Manager&) = delete;
    ADS_Manager& operator=(const ADS_Manager&) = delete;

    // After a shop or patrol video was watched to the end (once per video).
    engine::Event<> OnShopAdShowed;

    // What the next video is for; callers may set it and then call ShowAD(). Back to Null after
    // every gift.
    TypeADS typeADS = TypeADS::Null;

    // Loads AdFree; unless set, starts the video service and loads the first ad.
    void Initialize();
    // Shows the loaded ad for `typeADS`; nothing when none has loaded (or one is playing).
    void ShowAD();
    void ShowAds_ShopBuyEmeralds();
    void ShowAds_PatrolReward();
    void ShowAds_AddEnergy();

    bool IsAdFree() const { return _adFree; }
    // An ad has loaded and waits to be shown.
    bool IsVideoReady() const { return _videoIsReady; }

    void Dispose() override;

  private:
    void CreateAndLoadAd();
    void ReleaseAd();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void ApplyGift(TypeADS type);

    save::SaveSystem& _saveSystem;
    Analytics& _analytics;
    AdsConfig& _configADS;
    economy::BankController& _bankController;
    economy::EnergyController& _energyController;
    engine::Engine& _engine;
    engine::IRewardedVideoService& _videoService;
    std::unique_ptr<engine::IRewardedAd> _rewardedAd;
    // The closed ad: kept until the next one closes, since its own event is still dispatching.
    std::unique_ptr<engine::IRewardedAd> _closedAd;
    engine::TweenerHandle _pendingGift;
    // The purpose fixed when the video started, and the one the pending gift pays.
    TypeADS _shownType = TypeADS::Null;
    TypeADS _giftType = TypeADS::Null;
    bool _videoIsReady = false;
    bool _rewardEarned = false;
    bool _adFree = false;
    bool _disposed = false;
};

}  // namespace services
