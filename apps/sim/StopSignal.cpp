/*
 * Records SIGINT or SIGTERM in a flag for the run to poll; the handler does no more, as little
 * else is allowed there.
 */
#include "StopSignal.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
    g_stopRequested = 1;
}
}  // namespace

void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool StopRequested() {
    return g_stopRequested != 0;
}
