// A seed plays the same battle in every build: the g++ release builds and the clang sanitizer
// build check their summaries against the same checked-in hashes. Anything that lets the
// compiler, the optimiser or the allocator steer the game (contracted float maths, reads of
// uninitialised fields, choices made by address) moves one of them off its value.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "play/devtools/BattleSummary.h"

namespace battle {
namespace {

struct Case {
    int chapter;  // -1: the endless chapter
    unsigned seed;
    std::uint64_t summaryHash;  // FNV-1a of the summary's JSON, wall time left out
};

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// One battle of `seed` on a save of its own, as the simulator plays it.
nlohmann::json PlaySummary(int chapter, unsigned seed) {
    const auto home =
        std::filesystem::temp_directory_path() / ("grove-across-builds-" + std::to_string(seed));
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    engine::Random::InitState(seed);
    nlohmann::json summary;
    {
        engine::LogCapture quiet;
        GameSimulation game(content::GameScene::DefaultContentDirectory());
        std::string error;
        if (!game.Boot(error)) {
            std::filesystem::remove_all(home);
            return {{"error", error}};
        }
        SimulationOptions options;
        options.chapter = chapter;
        options.maxGameSeconds = 120.0;  // short enough for the sanitizer build
        summary = game.PlayBattle(options).ToJson();
    }
    std::filesystem::remove_all(home);
    summary.erase("wallSeconds");
    return summary;
}

class SummaryAcrossBuilds : public ::testing::TestWithParam<Case> {};

TEST_P(SummaryAcrossBuilds, MatchesTheCheckedInHash) {
    const Case c = GetParam();
    const nlohmann::json summary = PlaySummary(c.chapter, c.seed);
    ASSERT_FALSE(summary.contains("error")) << summary;
    EXPECT_EQ(summary["errors"], 0) << summary;
    const std::string text = summary.dump();
    EXPECT_EQ(Fnv1a(text), c.summaryHash)
        << "chapter " << c.chapter << " seed " << c.seed << " played " << text;
}

INSTANTIATE_TEST_SUITE_P(Seeds, SummaryAcrossBuilds,
                         ::testing::Values(Case{1, 1, 0xd812fe147201c545ull},
                                           Case{1, 4, 0x950e6d985653a901ull},
                                           Case{1, 7, 0xc3935d9c72bfccf9ull},
                                           Case{2, 2, 0x2c56fd77ab413249ull},
                                           Case{-1, 3, 0xe960ce9e85f110f4ull}));

}  // namespace
}  // namespace battle
