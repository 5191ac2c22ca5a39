#pragma once
// One rewarded video of an ad service: loaded once, shown once. Its callbacks arrive on the main
// thread; OnUserEarnedReward comes before OnAdClosed, and only when the video was watched to the
// end.
#include <string>

#include "engine/event/Event.h"

namespace engine {

class IRewardedAd {
  public:
    virtual ~IRewardedAd() = default;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;  // the service's message
    Event<> OnAdOpening;
    Event<const std::string&> OnAdFailedToShow;
    Event<> OnUserEarnedReward;
    Event<> OnAdClosed;

    virtual const std::string& AdUnitId() const = 0;
    // An empty request: the service picks the video.
    virtual void LoadAd() = 0;
    // Loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    // Nothing unless loaded; an ad plays at most once.
    virtual void Show() = 0;
};

}  // namespace engine
