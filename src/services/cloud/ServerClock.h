#pragma once
// The wall clock the daily gift, energy and patrol count by: while the cloud server answers,
// the device clock corrected by the offset measured on those answers; while it does not, the
// device clock itself (the controllers' guards against a clock moved back then hold). A device
// clock set wrong thus neither pays early nor locks the player out while online. Main thread.
#include <chrono>
#include <cstdint>
#include <optional>

#include "economy/energy/IClock.h"
#include "engine/promise/Promise.h"

namespace services {

class ServerClock final : public economy::IClock {
  public:
    using WallClock = std::chrono::system_clock;
    using Steady = std::chrono::steady_clock;

    // An answer slower than this bounds the offset too loosely to correct anything by.
    static constexpr std::chrono::seconds MaxRoundTrip{10};
    // Server times outside these years are no sound clock (an unset or forged one).
    static constexpr int FirstYear = 2020;
    static constexpr int LastYear = 2200;

    explicit ServerClock(economy::IClock& device) : _device(device) {}

    WallClock::time_point Now() const override;

    // One answer's reading: the server's time when it answered (ms since 1970), and when the
    // request left and its answer came back by the steady clock. False, changing nothing, when
    // the reading is not sound (too slow, out of order, or a server time outside the years).
    bool Observe(std::int64_t serverMs, Steady::time_point sent, Steady::time_point received);
    // The server could not be reached: the device clock serves until it answers again.
    void Unreachable();

    bool FollowsServer() const { return _offset.has_value(); }
    // Server time minus device time, while following the server; zero when the device clock
    // agrees within what the round trip can tell.
    std::optional<WallClock::duration> Offset() const { return _offset; }
    // How far the offset may be off: half the round trip it was measured over.
    WallClock::duration Uncertainty() const { return _uncertainty; }
    // Settles at the first reading or the first time the server cannot be reached, so that
    // start-up settles the day by the right clock.
    engine::Promise<> Settled() const { return _settled; }

  private:
    void Settle();

    economy::IClock& _device;
    std::optional<WallClock::duration> _offset;
    WallClock::duration _measured{};
    WallClock::duration _uncertainty{};
    engine::Promise<> _settled;
};

}  // namespace services
