#pragma once
// How rating entries are verified: the worker threads, the bound on a player's waiting entries,
// and the caps that keep a hostile replay from running long or taking much memory.
#include <cstddef>
#include <string>

namespace server {

struct VerifyLimits {
    // A replay is about 6 KB a minute; a megabyte holds hours of play.
    std::size_t MaxReplayBytes = 1024 * 1024;
    // Two hours at 60 Hz, the longest battle the game runs before it calls a timeout.
    int MaxFrames = 2 * 3600 * 60;
    double MaxSimulatedSeconds = 2.0 * 3600.0;
    // A replay plays some 350 times faster than real time: two hours take well under a minute.
    double MaxWallSeconds = 120.0;
    // The verifier process's address space (not set under the sanitizers, which reserve
    // terabytes of it). A twenty-minute endless battle peaks near 32 MB resident.
    std::size_t MaxMemoryBytes = std::size_t{512} * 1024 * 1024;
};

struct VerifyConfig {
    // Threads taking entries off the queue, each running one verifier process at a time; 0
    // leaves entries waiting (another instance, or this one after a restart, takes them).
    int Workers = 2;
    int MaxPendingPerPlayer = 3;
    // The program run as the verifier (grovewarden-server itself, with --verify-replay);
    // empty: this instance verifies nothing.
    std::string Program;
    std::string ContentDir;  // empty: the content the program was built with
    VerifyLimits Limits;
    // How long a settled entry's status stays readable.
    int KeepSettledSeconds = 7 * 24 * 3600;
};

}  // namespace server
