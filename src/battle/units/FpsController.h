#pragma once
// Average frame rate over each counted second, sampled on the game clock's frame event;
// spawning stops adding monsters when it is low and the field is full.
#include <cstdint>

#include "container/Inject.h"

namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core

namespace battle {

class FpsController {
  public:
    static constexpr int LowFpsThreshold = 40;

    QUILLON_INJECT(FpsController, core::GlobalTimer& globalTimer,
                   core::IDeltaTimeSource& deltaTimeSource);
    ~FpsController();
    FpsController(const FpsController&) = delete;
    FpsController& operator=(const FpsController&) = delete;

    // Subscribes to the clock's frame event (remove-then-add, so calling twice is harmless).
    void Initialize();
    // True below 40, and during the first second (the average is 0 until then).
    bool IsLowFps() const { return _averageFps < LowFpsThreshold; }
    int AverageFps() const { return _averageFps; }
    int CurrentFps() const { return _currentFps; }

    // One frame of `frameTime` seconds. A frame with no time (time scale 0) carries no rate and
    // is skipped: 1 / 0 has no whole-number value.
    void Sample(float frameTime);

  private:
    void OnEveryTick();

    core::GlobalTimer& _globalTimer;
    core::IDeltaTimeSource& _deltaTimeSource;
    int _currentFps = 0;
    int _frameCounter = 0;
    std::int64_t _fpsSum = 0;  // wide: very short frames give large rates
    float _elapsedTime = 0.0f;
    int _averageFps = 0;
};

}  // namespace battle
