#include "services/cloud/ServerClock.h"

namespace services {
namespace {
using std::chrono::duration_cast;
using std::chrono::milliseconds;

std::chrono::sys_days FirstDayOf(int year) {
    return std::chrono::sys_days(std::chrono::year(year) / 1 / 1);
}
}  // namespace

ServerClock::WallClock::time_point ServerClock::Now() const {
    return _device.Now() + _offset.value_or(WallClock::duration::zero());
}

bool ServerClock::Observe(std::int64_t serverMs, Steady::time_point sent,
                          Steady::time_point received) {
    const Steady::time_point now = Steady::now();
    const Steady::duration roundTrip = received - sent;
    if (roundTrip < Steady::duration::zero() || roundTrip > MaxRoundTrip || received > now)
        return false;
    const WallClock::time_point server{milliseconds(serverMs)};
    if (server < FirstDayOf(FirstYear) || server >= FirstDayOf(LastYear + 1)) return false;

    // The server answered somewhere in the round trip: assume its middle, off by at most half
    // of it (plus the millisecond the server rounds to).
    const WallClock::duration half = duration_cast<WallClock::duration>(roundTrip / 2);
    const WallClock::time_point deviceAtMiddle =
        _device.Now() - duration_cast<WallClock::duration>(now - received) - half;
    const WallClock::duration measured = server - deviceAtMiddle;
    const WallClock::duration uncertainty = half + milliseconds(1);

    // A reading that agrees with the current one replaces it only when tighter; one that does
    // not means the device clock was moved (or another server answered) and wins outright.
    if (_offset) {
        const auto gap = measured > _measured ? measured - _measured : _measured - measured;
        if (gap <= uncertainty + _uncertainty && uncertainty >= _uncertainty) {
            Settle();
            return true;
        }
    }
    _measured = measured;
    _uncertainty = uncertainty;
    const bool agrees = measured <= uncertainty && measured >= -uncertainty;
    _offset = agrees ? WallClock::duration::zero() : measured;
    Settle();
    return true;
}

void ServerClock::Unreachable() {
    _offset.reset();
    _uncertainty = {};
    Settle();
}

void ServerClock::Settle() {
    if (_settled.IsPending()) _settled.Resolve();
}

}  // namespace services
