/*
 * Turns option pairs into limits, reads the replay from stdin up to the size cap, has
 * ReplayVerifier judge it and prints the verdict. Exceptions thrown by the check become refusals,
 * so status 0 covers a refused replay too.
 */
#include "server/verify/VerifierChild.h"

#include <cstdio>
#include <iostream>
#include <iterator>
#include <new>

#include "engine/log/Log.h"
#include "server/verify/ReplayVerifier.h"

namespace server {

int VerifierChild::Run(const std::vector<std::string>& args) {
    int claimedWave = 0;
    std::string contentDir;
    VerifyLimits limits;
    try {
        // A trailing flag without a value is left for the odd-count test below: with 3 arguments
        // the loop handles the pair at 0 and 1 and stops at i = 2.
        for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
            const std::string& flag = args[i];
            const std::string& value = args[i + 1];
            if (flag == "--claimed-wave") {
                claimedWave = std::stoi(value);
            } else if (flag == "--max-bytes") {
                limits.MaxReplayBytes = std::stoul(value);
            } else if (flag == "--max-frames") {
                limits.MaxFrames = std::stoi(value);
            } else if (flag == "--max-seconds") {
                limits.MaxSimulatedSeconds = std::stod(value);
            } else if (flag == "--content") {
                contentDir = value;
            } else {
                std::fprintf(stderr, "%s: unknown option %s\n", Flag, flag.c_str());
                return 2;
            }
        }
    } catch (const std::exception&) {
        // A number too large for its type also ends here, as std::stoi and its siblings throw
        // out_of_range for it.
        std::fprintf(stderr, "%s: an option's value is not a number\n", Flag);
        return 2;
    }
    if (args.size() % 2 != 0) {
        std::fprintf(stderr, "%s: %s needs a value\n", Flag, args.back().c_str());
        return 2;
    }
    // The battle's own log lines are of no use to the server; only what goes wrong.
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);

    // One byte past the cap is enough to know the replay is too long.
    std::string bytes;
    bytes.reserve(64 * 1024);
    char chunk[64 * 1024];
    // Whole chunks are read, so the text can pass the cap by up to one chunk: with a cap of 100000
    // it grows to 65536, then to at most 131072, and stops.
    while (bytes.size() <= limits.MaxReplayBytes) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, stdin);
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    ReplayVerdict verdict;
    // bad_alloc derives from std::exception, so its handler has to stay first to give its own
    // reason.
    try {
        verdict = ReplayVerifier(contentDir, limits).Check(bytes, claimedWave);
    } catch (const std::bad_alloc&) {
        verdict = ReplayVerdict::Refuse("the replay needs more memory than a verification has");
    } catch (const std::exception& error) {
        verdict = ReplayVerdict::Refuse(std::string("the replay breaks the game: ") + error.what());
    }
    std::cout << verdict.ToJson().dump() << std::endl;
    return 0;
}

}  // namespace server
