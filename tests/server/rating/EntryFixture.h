#pragma once
// What the rating suites share: a short endless battle recorded once (a few hundred frames,
// the wave it reached), the verifier program built beside the tests, and a verification
// setup on it with caps a test battle stays well inside.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/replay/Replay.h"
#include "server/rating/VerifyConfig.h"

namespace servertest {

struct RecordedBattle {
    battle::Replay Replay;
    std::string Bytes;  // its file form
    int Wave = 0;       // reached
    double Seconds = 0.0;
};

// Records the battle on first use (seed 7, the bot on the stick, about five seconds).
const RecordedBattle& ShortEndlessBattle();

inline server::VerifyConfig TestVerifyConfig() {
    server::VerifyConfig config;
    config.Program =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grovewarden-server")
            .string();
    config.Workers = 2;
    // Generous: the sanitizer builds play the battle many times slower.
    config.Limits.MaxWallSeconds = 120.0;
    return config;
}

}  // namespace servertest
