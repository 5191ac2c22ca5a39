#pragma once
// A wall clock that stands still until it is set: the simulator moves it between a simulated
// player's sessions, so that refills, new days and patrols follow the simulated calendar.
#include "economy/energy/IClock.h"

namespace economy {

class ManualClock final : public IClock {
  public:
    explicit ManualClock(std::chrono::system_clock::time_point now) : _now(now) {}

    std::chrono::system_clock::time_point Now() const override { return _now; }
    void Set(std::chrono::system_clock::time_point now) { _now = now; }

  private:
    std::chrono::system_clock::time_point _now;
};

}  // namespace economy
