#pragma once
// The offline rewarded-video service as the container builds it: videos play on the engine's
// real-time clock.
#include "container/Inject.h"
#include "engine/ads/OfflineRewardedVideoService.h"
#include "engine/core/Engine.h"

namespace services {

class EmbeddedRewardedVideoService final : public engine::OfflineRewardedVideoService {
  public:
    QUILLON_INJECT(EmbeddedRewardedVideoService, engine::Engine& engine)
        : engine::OfflineRewardedVideoService(engine.GetTweens()) {}
};

}  // namespace services
