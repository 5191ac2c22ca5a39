/*
 * Replays a recorded battle under the recording's own conditions and checks that it comes out the
 * same. The recorded profile and seed are put in place before Boot, the battle is played from the
 * recorded frames, and the new summary is compared with the stored one as text. Two JSON lines go
 * to stdout, summary then verdict; errors go to stderr.
 */
#include "ReplayRun.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "FreshSave.h"
#include "battle/replay/ReplayCodec.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "save/SaveSystem.h"

namespace {

// Sixteen zero-padded hex digits and the terminator fill the 17 characters: 255 becomes
// 00000000000000ff. Text keeps all 64 bits, which a JSON reader that stores numbers as doubles
// would round.
std::string HashText(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

int ReplayBattle(const SimOptions& options) {
    battle::Replay replay;
    std::string error;
    if (!battle::ReplayCodec::ReadFile(options.replayFile, replay, error)) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        return 2;
    }
    FreshSave fresh;
    // The private save folder has to exist first, and both the profile and the seed must be set
    // before the game boots.
    save::SaveSystem::SetNewPlayerFields(replay.profile);
    engine::Random::InitState(replay.seed);
    battle::GameSimulation simulation(content::GameScene::DefaultContentDirectory());
    if (!simulation.Boot(error)) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        return 1;
    }
    // Times the replay alone, without the boot, for the verdict's speed: 300 simulated seconds in
    // 2 real ones give 150.
    const auto wallStart = std::chrono::steady_clock::now();
    const battle::ReplayResult result = simulation.PlayReplay(replay);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (!result.error.empty()) {
        std::fprintf(stderr, "grovewarden-sim: %s: %s\n", options.replayFile.c_str(),
                     result.error.c_str());
        return 1;
    }
    nlohmann::json line = result.summary.ToReproducibleJson();
    // Added before the dump because the comparison is on the whole text: a missing field or
    // another number format would count as a difference.
    line["seed"] = replay.seed;
    const std::string summary = line.dump();
    std::printf("%s\n", summary.c_str());
    // A negative partedAtFrame means that no frame differed; the summary must match as well.
    const bool same = result.partedAtFrame < 0 && summary == replay.summary;
    nlohmann::json verdict = {{"identical", same},
                              {"summaryIdentical", summary == replay.summary},
                              {"finalHash", HashText(result.finalHash)},
                              {"recordedHash", HashText(replay.finalHash)},
                              {"frames", replay.frames.size()},
                              {"speed", wall > 0 ? result.summary.simulatedSeconds / wall : 0.0}};
    if (result.partedAtFrame >= 0) {
        verdict["partedAtFrame"] = result.partedAtFrame;
        std::fprintf(stderr, "grovewarden-sim: the runs part at frame %d of %zu\n",
                     result.partedAtFrame, replay.frames.size());
    }
    std::printf("%s\n", verdict.dump().c_str());
    return same ? 0 : 1;
}
