#pragma once
// Runs one verification in a process of its own (the configured program with --verify-replay):
// the replay goes in on its stdin and the verdict comes back on its stdout. The process gets
// an address-space cap and a CPU-time cap, and is killed at the wall-clock cap, so a hostile
// replay costs at most those; a crash in the battle ends that process, not the server.
#include <atomic>
#include <string_view>

#include "server/rating/ReplayVerdict.h"
#include "server/rating/VerifyConfig.h"

namespace server {

class VerifierProcess {
  public:
    // `stop`, when given and set, cuts a verification short (Failed: it is not the replay's
    // fault).
    explicit VerifierProcess(VerifyConfig config, const std::atomic<bool>* stop = nullptr)
        : _config(std::move(config)), _stop(stop) {}

    // Refused when the replay is over the size cap or the process ran out of time or memory;
    // Failed when no process could be run.
    ReplayVerdict Run(std::string_view replayBytes, int claimedWave) const;

  private:
    VerifyConfig _config;
    const std::atomic<bool>* _stop;
};

}  // namespace server
