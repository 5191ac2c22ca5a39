/*
 * Simulates rewarded videos with a timer. An ad goes from loaded to playing to finished and
 * reports through its events, while the service holds the settings and the one playing ad that its
 * ads share. Show needs an earlier LoadAd and does nothing while another ad plays; Finish ends the
 * video for both the timer and FinishPlaying.
 */
#include "engine/ads/OfflineRewardedVideoService.h"

#include "engine/tween/TweenService.h"

namespace engine {

OfflineRewardedAd::OfflineRewardedAd(OfflineRewardedVideoService& service, std::string adUnitId)
    : _service(service), _adUnitId(std::move(adUnitId)) {}

OfflineRewardedAd::~OfflineRewardedAd() {
    // The timer's callback captures this ad and the service may point to it, so both ties are cut
    // before it goes.
    _playTimer.Kill();
    if (_service._playing == this) _service._playing = nullptr;
}

void OfflineRewardedAd::LoadAd() {
    // Counted before the checks, so ignored and failed loads count too.
    ++_service._loadRequests;
    if (_loaded || _playing) return;
    if (_service._loadFails || _adUnitId.empty()) {
        OnAdFailedToLoad.Invoke(_adUnitId.empty() ? "no ad unit id" : "no fill");
        return;
    }
    _loaded = true;
    OnAdLoaded.Invoke();
}

void OfflineRewardedAd::Show() {
    if (!_loaded || _service._playing != nullptr) return;
    // The load is used up even when showing fails; another Show needs a new LoadAd.
    _loaded = false;
    _outcome = _service._nextOutcome;
    _service._nextOutcome = AdShowOutcome::Completed;
    if (_outcome == AdShowOutcome::Failed) {
        OnAdFailedToShow.Invoke("the video could not be shown");
        return;
    }
    _playing = true;
    _service._playing = this;
    OnAdOpening.Invoke();
    // A handler may have ended the video already.
    if (!_playing) return;
    _playTimer = _service._tweens.DelayedCall(
        _service._playSeconds,
        [this] {
            _playTimer.Reset();
            Finish(_outcome);
        },
        true);
}

void OfflineRewardedAd::Finish(AdShowOutcome outcome) {
    if (!_playing) return;
    // Cleared before the events go out, so a handler that calls Finish again cannot end this video
    // twice.
    _playing = false;
    _service._playing = nullptr;
    _playTimer.Kill();
    if (outcome == AdShowOutcome::Failed) {
        OnAdFailedToShow.Invoke("the video stopped");
        return;
    }
    if (outcome == AdShowOutcome::Completed) OnUserEarnedReward.Invoke();
    OnAdClosed.Invoke();
}

void OfflineRewardedVideoService::Initialize(std::function<void()> onInitialized) {
    _initialized = true;
    if (onInitialized) onInitialized();
}

std::unique_ptr<IRewardedAd> OfflineRewardedVideoService::CreateRewardedAd(
    const std::string& adUnitId) {
    return std::make_unique<OfflineRewardedAd>(*this, adUnitId);
}

bool OfflineRewardedVideoService::FinishPlaying(AdShowOutcome outcome) {
    if (_playing == nullptr) return false;
    _playing->Finish(outcome);
    return true;
}

}  // namespace engine
