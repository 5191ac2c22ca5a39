/*
 * Paces device writes after a failure: Failed sets the wait, Due counts it down and Succeeded
 * clears it.
 */
#include "save/SaveHealth.h"

#include <algorithm>

namespace save {

bool SaveHealth::Due() {
    if (!Failing()) return true;
    return --_countdown <= 0;
}

void SaveHealth::Succeeded() {
    if (!Failing()) return;
    _failures = 0;
    _wait = 0;
    _countdown = 0;
    _reason.clear();
    OnChanged.Invoke();
}

void SaveHealth::Failed(std::string reason) {
    const bool changed = !Failing() || reason != _reason;
    ++_failures;
    // The sixth failure gives 1 << 5 = 32; a seventh would give 64, above the limit.
    _wait = _failures >= 7 ? MaxWaitSeconds : std::min(MaxWaitSeconds, 1 << (_failures - 1));
    _countdown = _wait;
    _reason = std::move(reason);
    if (changed) OnChanged.Invoke();
}

}  // namespace save
