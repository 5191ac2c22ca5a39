#include "core/GlobalTimer.h"

namespace core {

GlobalTimer::GlobalTimer(IDeltaTimeSource& deltaTimeSource) : _deltaTimeSource(deltaTimeSource) {}

void GlobalTimer::Tick() {
    if (_isPaused) return;
    // Nobody counts seconds: hold the clock at zero, and skip the frame event too.
    if (OnSecondTick.Empty() && OnMinuteTick.Empty()) {
        _second = 0.0f;
        return;
    }
    OnEveryTick.Invoke();
    if (_second < 1.0f) {
        _second += _deltaTimeSource.DeltaTime();
        return;
    }
    // A counting frame adds no time; the minute grows by the whole accumulated span, not by 1.
    const float elapsed = _second;
    _second = elapsed - 1.0f;
    _secondsInMinute += elapsed;
    OnSecondTick.Invoke();
    if (_secondsInMinute >= 60.0f) {
        _secondsInMinute -= 60.0f;
        OnMinuteTick.Invoke();
    }
}

}  // namespace core
