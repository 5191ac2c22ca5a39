#pragma once
// The device's wall clock, injected so that offline refills can be tested; the game binds
// SystemClock.
#include <chrono>

namespace economy {

class IClock {
  public:
    virtual ~IClock() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

}  // namespace economy
