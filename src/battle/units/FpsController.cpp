/*
 * Averages the frame rate over windows of about one second. Once Initialize has subscribed it,
 * each clock tick feeds the frame time to Sample, and the average changes only when a window
 * closes.
 */
#include "battle/units/FpsController.h"

#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "core/WholeNumber.h"

namespace battle {

FpsController::FpsController(core::GlobalTimer& globalTimer,
                             core::IDeltaTimeSource& deltaTimeSource)
    : _globalTimer(globalTimer), _deltaTimeSource(deltaTimeSource) {}

FpsController::~FpsController() {
    _globalTimer.OnEveryTick.Remove<&FpsController::OnEveryTick>(this);
}

void FpsController::Initialize() {
    _globalTimer.OnEveryTick.Remove<&FpsController::OnEveryTick>(this);
    _globalTimer.OnEveryTick.Add<&FpsController::OnEveryTick>(this);
}

void FpsController::OnEveryTick() {
    Sample(_deltaTimeSource.DeltaTime());
}

void FpsController::Sample(float frameTime) {
    if (!(frameTime > 0.0f)) return;
    _currentFps = core::ToWholeNumber(1.0 / static_cast<double>(frameTime));
    ++_frameCounter;
    _fpsSum += _currentFps;
    _elapsedTime += frameTime;
    if (_elapsedTime < 1.0f) return;
    // This is the mean of the per-frame rates: frames of 0.25, 0.25 and 0.5 s give (4 + 4 + 2) / 3
    // = 3.
    _averageFps = static_cast<int>(_fpsSum / _frameCounter);
    // The overshoot carries into the next window: 1.25 s leaves 0.25.
    _elapsedTime -= 1.0f;
    _frameCounter = 0;
    _fpsSum = 0;
}

}  // namespace battle
