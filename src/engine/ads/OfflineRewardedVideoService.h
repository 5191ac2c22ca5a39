#pragma once
// The rewarded-video service of this desktop build: no network, deterministic. An ad loads at
// once (or fails when told to), "plays" for a short real-time span, then completes; the next
// outcome can be set to a skip or a failure, and a playing video can be ended at once.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/IRewardedVideoService.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class TweenService;

enum class AdShowOutcome {
    Completed,  // watched to the end: reward, then close
    Skipped,    // closed early: close only
    Failed,     // could not be shown: failed-to-show only
};

class OfflineRewardedVideoService;

class OfflineRewardedAd final : public IRewardedAd {
  public:
    OfflineRewardedAd(OfflineRewardedVideoService& service, std::string adUnitId);
    ~OfflineRewardedAd() override;
    OfflineRewardedAd(const OfflineRewardedAd&) = delete;
    OfflineRewardedAd& operator=(const OfflineRewardedAd&) = delete;

    const std::string& AdUnitId() const override { return _adUnitId; }
    void LoadAd() override;
    bool IsLoaded() const override { return _loaded; }
    void Show() override;

    bool IsPlaying() const { return _playing; }
    // Ends the playing video now; nothing when none plays.
    void Finish(AdShowOutcome outcome);

  private:
    OfflineRewardedVideoService& _service;
    std::string _adUnitId;
    TweenerHandle _playTimer;
    AdShowOutcome _outcome = AdShowOutcome::Completed;
    bool _loaded = false;
    bool _playing = false;
};

// Must outlive the ads it makes.
class OfflineRewardedVideoService : public IRewardedVideoService {
  public:
    static constexpr float DefaultPlaySeconds = 2.0f;

    explicit OfflineRewardedVideoService(TweenService& tweens) : _tweens(tweens) {}

    void Initialize(std::function<void()> onInitialized) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

    // Real seconds a video plays before it ends by itself.
    void SetPlaySeconds(float seconds) { _playSeconds = seconds; }
    float PlaySeconds() const { return _playSeconds; }
    // How the next shown video ends when it ends by itself (then back to Completed).
    void SetNextShowOutcome(AdShowOutcome outcome) { _nextOutcome = outcome; }
    // While set, every load fails.
    void SetLoadFails(bool fails) { _loadFails = fails; }

    bool IsInitialized() const { return _initialized; }
    int LoadRequests() const { return _loadRequests; }
    // The video on screen, or null.
    OfflineRewardedAd* PlayingAd() const { return _playing; }
    // Ends the video on screen now with `outcome`; false when none plays.
    bool FinishPlaying(AdShowOutcome outcome);

  private:
    friend class OfflineRewardedAd;

    TweenService& _tweens;
    OfflineRewardedAd* _playing = nullptr;
    float _playSeconds = DefaultPlaySeconds;
    AdShowOutcome _nextOutcome = AdShowOutcome::Completed;
    int _loadRequests = 0;
    bool _loadFails = false;
    bool _initialized = false;
};

}  // namespace engine
