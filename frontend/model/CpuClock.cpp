/*
 * Reads the POSIX processor-time clocks and folds seconds and nanoseconds into milliseconds; a
 * clock that cannot be read gives 0.
 */
#include "CpuClock.h"

#include <ctime>

namespace frontend {
namespace {

double Read(clockid_t clock) {
    timespec t{};
    if (clock_gettime(clock, &t) != 0) return 0.0;
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

double CpuClock::ProcessMs() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

double CpuClock::ThreadMs() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

}  // namespace frontend
