#pragma once
// The device's rewarded-video ad service: started once, then makes one ad object per video.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/IRewardedAd.h"

namespace engine {

class IRewardedVideoService {
  public:
    virtual ~IRewardedVideoService() = default;

    // `onInitialized` runs once the service is ready (it may run before this returns).
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace engine
