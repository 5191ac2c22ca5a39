// The simulator: whole battles played by the bot through the game state machine, run as the
// binary (as scripts and benchmarks run it) and through its library.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/devtools/BattleSummary.h"
#include "battle/devtools/GameSimulation.h"
#include "battle/devtools/SimBot.h"
#include "container/Container.h"
#include "content/GameScene.h"
#include "engine/random/Random.h"
#include "skills/registry/PlayerSkillBase.h"

namespace {

// Runs the simulator binary built next to this test; its stdout's JSON lines.
std::vector<nlohmann::json> RunSimulator(const std::string& arguments) {
    const auto binary =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "grovewarden-sim";
    EXPECT_TRUE(std::filesystem::exists(binary)) << binary << " is not built";
    const auto state = std::filesystem::temp_directory_path() / "grove-h22-sim-state";
    const std::string command = "XDG_STATE_HOME=" + state.string() + " " + binary.string() +
                                " --quiet " + arguments + " 2>/dev/null";
    std::vector<nlohmann::json> lines;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return lines;
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
        line.clear();
    }
    pclose(pipe);
    std::filesystem::remove_all(state);
    return lines;
}

TEST(Simulator, ChapterOneSeedOneEndsInAResultWithEveryFieldFilledTheSameOnASecondRun) {
    const auto first = RunSimulator("--chapter 1 --seed 1");
    ASSERT_EQ(first.size(), 1u);
    const nlohmann::json& result = first[0];
    ASSERT_TRUE(result["outcome"] == "victory" || result["outcome"] == "defeat") << result;
    EXPECT_EQ(result["chapter"], 1);
    EXPECT_EQ(result["seed"], 1);
    EXPECT_GE(result["wave"].get<int>(), 1);
    EXPECT_GT(result["kills"].get<int>(), 0);
    EXPECT_GT(result["battleLevel"].get<int>(), 0);
    EXPECT_FALSE(result["skills"].empty());
    EXPECT_GT(result["gold"].get<double>(), 0.0) << "the result pays gold";
    EXPECT_GT(result["experience"].get<double>(), 0.0) << "and account experience";
    EXPECT_GT(result["battleExperience"].get<double>(), 0.0);
    EXPECT_TRUE(result["battleGold"].is_number());
    EXPECT_TRUE(result["bossesKilled"].is_number());
    EXPECT_GT(result["simulatedSeconds"].get<double>(), 60.0);
    EXPECT_GT(result["wallSeconds"].get<double>(), 0.0);
    EXPECT_GT(result["liveMonsterPeak"].get<int>(), 0);
    EXPECT_EQ(result["errors"], 0);

    auto second = RunSimulator("--chapter 1 --seed 1");
    ASSERT_EQ(second.size(), 1u);
    nlohmann::json a = result;
    a.erase("wallSeconds");
    second[0].erase("wallSeconds");
    EXPECT_EQ(a, second[0]);
}

// The bot takes a few skills from the developer panel to live that long.
TEST(Simulator, TheEndlessChapterReachesItsFirstBossAtWaveTen) {
    const auto run = RunSimulator(
        "--chapter -1 --seed 3 --max-seconds 640 --grant-skill LightningPlayerSkill "
        "--grant-skill FireBallsPlayerSkill --grant-skill MagicShieldPlayerSkill "
        "--grant-skill IncreaseHealthPlayerSkill --grant-skill DeadlyAuraPlayerSkill "
        "--grant-skill LavaBucketPlayerSkill --grant-skill VampireAuraPlayerSkill "
        "--grant-skill MagicLightsPlayerSkill --grant-skill IncreaseArmorPlayerSkill");
    ASSERT_EQ(run.size(), 1u);
    ASSERT_FALSE(run[0]["bossWaves"].empty()) << run[0];
    EXPECT_EQ(run[0]["bossWaves"][0], 10) << "no boss before wave 10";
}

TEST(Simulator, BadArgumentsAreRefusedByName) {
    EXPECT_TRUE(RunSimulator("--chapter 1 --grant-skill NoSuchSkill").empty());
    EXPECT_TRUE(RunSimulator("--chapter one").empty());
}

TEST(Simulation, ABattleOfAChapterThatDoesNotExistIsAnErrorNamingIt) {
    const auto home = std::filesystem::temp_directory_path() / "grove-h22-sim-missing";
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    battle::BattleSummary run;
    {
        battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
        std::string error;
        ASSERT_TRUE(game.Boot(error)) << error;
        battle::SimulationOptions options;
        options.chapter = 42;
        run = game.PlayBattle(options);
    }
    std::filesystem::remove_all(home);
    EXPECT_EQ(run.outcome, "error");
    EXPECT_NE(run.error.find("42"), std::string::npos) << run.error;
}

// A skill whose kind the test sets, for the bot's choice.
class Offered final : public skills::PlayerSkillBase {
  public:
    Offered(bool canEvolve, bool isEvolution, bool isInfinity, int level) {
        _canEvolve = canEvolve;
        _isEvolutionSkill = isEvolution;
        _isInfinity = isInfinity;
        _skillLevel = level;
    }
    void Initialize(olm::quillon::Container&, olm::quillon::EngineObjectContainer&, int) override {}
    void StartUsingSkill() override {}
    void StopUsingSkill() override {}
    void PauseUsingSkill() override {}
    void ContinueUsingSkill() override {}
    void LevelUpSkill() override {}
    void EvolveSkill() override {}
    void RemoveDeadMonster(int) override {}
};

TEST(SimBot, TakesEvolutionsThenAttacksThenPassivesThenOneOffs) {
    Offered evolution(false, true, false, 0);
    Offered ownedAttack(true, false, false, 2);
    Offered newAttack(true, false, false, 0);
    Offered passive(false, false, false, 1);
    Offered infinity(false, false, true, 0);
    struct Case {
        const char* what;
        skills::IPlayerSkill* offer[3];
        int expected;
    };
    const Case cases[] = {
        {"evolution first", {&passive, &newAttack, &evolution}, 2},
        {"an owned attack before a new one", {&newAttack, &ownedAttack, &passive}, 1},
        {"a new attack before a passive", {&passive, &newAttack, &infinity}, 1},
        {"a passive before a one-off", {&infinity, &passive, nullptr}, 1},
        {"ties keep the first slot", {&passive, &passive, &passive}, 0},
        {"a short offer", {nullptr, nullptr, &infinity}, 2},
        {"nothing offered", {nullptr, nullptr, nullptr}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(battle::SimBot::ChooseSlot(c.offer), c.expected) << c.what;
}

}  // namespace
