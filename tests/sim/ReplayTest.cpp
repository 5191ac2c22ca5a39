// A battle recorded and played again from its replay file: the same summary and final world
// hash, by the bot and by scripted input; one input altered and the runs part at that frame;
// other content refused.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/replay/ReplayCodec.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "model/PlayerSkillKey.h"
#include "play/devtools/ScriptedStick.h"
#include "save/SaveSystem.h"

namespace battle {
namespace {

// A save of its own for each run, as the simulator gives one.
void FreshHome(const std::string& name) {
    // Emptied before each run, so a save left by an earlier one cannot change how the battle
    // starts. Recording and playing use different names and so different folders.
    const auto home = std::filesystem::temp_directory_path() / ("grove-replay-" + name);
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
}

struct Recorded {
    Replay replay;
    std::string summary;  // reproducible JSON
};

// PlayAgain repeats this order of save folder, seed, simulation and Boot, so that both runs reach
// the battle with the same random draws behind them. Recording has to be switched on before
// PlayBattle, and it is given the seed so that the replay can carry it to PlayAgain.
Recorded Record(const SimulationOptions& options, unsigned seed) {
    FreshHome("record");
    engine::Random::InitState(seed);
    engine::LogCapture quiet;
    GameSimulation game(content::GameScene::DefaultContentDirectory());
    std::string error;
    EXPECT_TRUE(game.Boot(error)) << error;
    game.SetRecording(true, seed);
    const BattleSummary summary = game.PlayBattle(options);
    std::optional<Replay> replay = game.TakeReplay();
    EXPECT_TRUE(replay.has_value());
    // EXPECT does not leave the function, so a missing replay has to be caught before it is
    // dereferenced below. The caller then gets a recording without frames.
    if (!replay) return {};
    // Through the file form, as a replay always travels.
    Replay read;
    EXPECT_TRUE(ReplayCodec::Decode(ReplayCodec::Encode(*replay), read, error)) << error;
    return {read, summary.ToReproducibleJson().dump()};
}

// Starts a new simulation from nothing but the replay: its profile fills the new player's fields
// and its seed the generator, both before Boot. The fields are cleared before returning, or the
// next Record would begin with this replay's player.
ReplayResult PlayAgain(const Replay& replay) {
    FreshHome("play");
    save::SaveSystem::SetNewPlayerFields(replay.profile);
    engine::Random::InitState(replay.seed);
    engine::LogCapture quiet;
    GameSimulation game(content::GameScene::DefaultContentDirectory());
    std::string error;
    EXPECT_TRUE(game.Boot(error)) << error;
    ReplayResult result = game.PlayReplay(replay);
    save::SaveSystem::SetNewPlayerFields({});
    return result;
}

struct Case {
    const char* name;
    // The endless battle is asked for with -1.
    int chapter;
    unsigned seed;
    double seconds;
    int wave;
    bool scripted;
    bool grant;
};

class ReplayedBattle : public ::testing::TestWithParam<Case> {};

TEST_P(ReplayedBattle, PlaysTheSameSummaryAndFinalHash) {
    const Case c = GetParam();
    SimulationOptions options;
    options.chapter = c.chapter;
    options.maxGameSeconds = c.seconds;
    options.startWave = c.wave;
    if (c.grant) options.grantSkills = {skills::PlayerSkillKey::BowPlayerSkill};
    // Left unset for the bot's cases, so the same test covers both ways of steering.
    if (c.scripted) options.steer = ScriptedStick::Steer;
    const Recorded recorded = Record(options, c.seed);
    ASSERT_FALSE(recorded.replay.frames.empty()) << c.name;
    const ReplayResult result = PlayAgain(recorded.replay);
    ASSERT_TRUE(result.error.empty()) << c.name << ": " << result.error;
    EXPECT_EQ(result.summary.ToReproducibleJson().dump(), recorded.summary) << c.name;
    EXPECT_EQ(result.finalHash, recorded.replay.finalHash) << c.name;
    // -1 stands for runs that never parted; otherwise this is the index of the frame where they
    // did.
    EXPECT_EQ(result.partedAtFrame, -1) << c.name;
    const auto summary = nlohmann::json::parse(recorded.summary);
    // Two battles in which nothing happened would also match, so at least one kill is required for
    // the comparison to mean something.
    EXPECT_GT(summary["kills"].get<int>(), 0) << c.name << " " << recorded.summary;
}

#ifdef GROVE_SANITIZED
// Game seconds, passed on as maxGameSeconds; the sanitized build plays a shorter battle.
constexpr double kSeconds = 40.0;
#else
constexpr double kSeconds = 150.0;
#endif

INSTANTIATE_TEST_SUITE_P(
    Battles, ReplayedBattle,
    ::testing::Values(Case{"bot, chapter 1", 1, 4, kSeconds, 0, false, false},
                      Case{"bot, endless from wave 9 with a bow", -1, 3, kSeconds, 9, false, true},
                      Case{"scripted, chapter 2", 2, 2, kSeconds, 0, true, false}),
    [](const ::testing::TestParamInfo<Case>& param) {
        // gtest accepts only letters, digits and underscores here and needs each name to be
        // unique, so two cases must not differ in punctuation alone. "bot, chapter 1" becomes
        // "bot__chapter_1". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = param.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ReplayedBattle, OneAlteredInputFramePartsTheRunsAtThatFrame) {
    SimulationOptions options;
    options.chapter = 1;
    options.maxGameSeconds = 40.0;
    const Recorded recorded = Record(options, 5);
    // Frames where the hero walks, so that a different stick moves it at once.
    for (const std::size_t wanted : {std::size_t{300}, recorded.replay.frames.size() / 2}) {
        // Searches forward from the wanted frame, because reversing a stick at rest would change
        // nothing. If the stick is at rest from frame 300 to 311, k ends at 312.
        std::size_t k = wanted;
        while (k < recorded.replay.frames.size() && recorded.replay.frames[k].stick.x == 0.0f &&
               recorded.replay.frames[k].stick.y == 0.0f)
            ++k;
        // Fails when the stick stays at rest to the end, before k is used as an index.
        ASSERT_LT(k, recorded.replay.frames.size());
        // A new copy for each round, so that exactly one frame differs from the recording.
        Replay altered = recorded.replay;
        altered.frames[k].stick = {-altered.frames[k].stick.x, -altered.frames[k].stick.y};
        const ReplayResult result = PlayAgain(altered);
        // The runs must part at the altered frame itself, not at the one after it.
        EXPECT_EQ(result.partedAtFrame, static_cast<int>(k));
        EXPECT_NE(result.finalHash, recorded.replay.finalHash);
    }
}

TEST(ReplayedBattle, AReplayOfOtherContentIsRefusedNamingIt) {
    SimulationOptions options;
    options.chapter = 1;
    options.maxGameSeconds = 2.0;
    Recorded recorded = Record(options, 1);
    // Flipping the lowest bit gives a different version whatever the recorded value was.
    recorded.replay.contentVersion ^= 1;
    const ReplayResult result = PlayAgain(recorded.replay);
    EXPECT_NE(result.error.find("recorded with content"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace battle
