#pragma once
// The real wall clock of the device.
#include "economy/energy/IClock.h"

namespace economy {

class SystemClock final : public IClock {
  public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::system_clock::now();
    }
};

}  // namespace economy
