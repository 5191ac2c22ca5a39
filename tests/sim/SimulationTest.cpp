// The simulator: whole battles played by the bot through the game state machine, run as the
// binary (as scripts and benchmarks run it) and through its library.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "container/Container.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "play/devtools/BattleSummary.h"
#include "play/devtools/SimBot.h"
#include "sim/SimulatorRun.h"
#include "skills/registry/PlayerSkillBase.h"

namespace {

using simtest::SimulatorBinary;

// The simulator's stdout as JSON lines.
std::vector<nlohmann::json> RunSimulator(const std::string& arguments) {
    std::vector<nlohmann::json> lines;
    const std::string out = simtest::SimulatorOutput(arguments);
    for (std::size_t from = 0, end; (end = out.find('\n', from)) != std::string::npos;
         from = end + 1)
        lines.push_back(nlohmann::json::parse(out.substr(from, end - from), nullptr, false));
    return lines;
}

// Under the sanitizer battles are cut short: it looks for memory faults, which a few minutes
// of battle reach, and a whole battle there costs many CPU-minutes.
#ifdef GROVE_SANITIZED
constexpr const char* kChapterOne = "--chapter 1 --seed 1 --max-seconds 150";
constexpr bool kWholeBattles = false;
#else
constexpr const char* kChapterOne = "--chapter 1 --seed 1";
constexpr bool kWholeBattles = true;
#endif

TEST(Simulator, ChapterOneSeedOneEndsInAResultWithEveryFieldFilledTheSameOnASecondRun) {
    const auto first = RunSimulator(kChapterOne);
    ASSERT_EQ(first.size(), 1u);
    const nlohmann::json& result = first[0];
    if (kWholeBattles)
        ASSERT_TRUE(result["outcome"] == "victory" || result["outcome"] == "defeat") << result;
    else
        ASSERT_NE(result["outcome"], "error") << result;
    EXPECT_EQ(result["chapter"], 1);
    EXPECT_EQ(result["seed"], 1);
    EXPECT_GE(result["wave"].get<int>(), 1);
    EXPECT_GT(result["kills"].get<int>(), 0);
    EXPECT_GT(result["battleLevel"].get<int>(), 0);
    EXPECT_FALSE(result["skills"].empty());
    if (kWholeBattles) {  // a battle cut short ends without its result window
        EXPECT_GT(result["gold"].get<double>(), 0.0) << "the result pays gold";
        EXPECT_GT(result["experience"].get<double>(), 0.0) << "and account experience";
    }
    EXPECT_GT(result["battleExperience"].get<double>(), 0.0);
    EXPECT_TRUE(result["battleGold"].is_number());
    EXPECT_TRUE(result["bossesKilled"].is_number());
    EXPECT_GT(result["simulatedSeconds"].get<double>(), 60.0);
    EXPECT_GT(result["wallSeconds"].get<double>(), 0.0);
    EXPECT_GT(result["liveMonsterPeak"].get<int>(), 0);
    EXPECT_EQ(result["errors"], 0);
    // Damage is booked only to skills the hero had: the bow from the start, the rest taken.
    const nlohmann::json& damage = result["damageBySkill"];
    ASSERT_TRUE(damage.is_object()) << result;
    EXPECT_GT(damage.value("BowPlayerSkill", 0), 0) << damage;
    for (const auto& [skill, points] : damage.items()) {
        EXPECT_GT(points.get<long long>(), 0) << skill;
        const bool had = skill == "BowPlayerSkill" ||
                         std::find(result["skills"].begin(), result["skills"].end(), skill) !=
                             result["skills"].end();
        EXPECT_TRUE(had) << skill << " dealt damage but was never taken";
    }

    auto second = RunSimulator(kChapterOne);
    ASSERT_EQ(second.size(), 1u);
    nlohmann::json a = result;
    a.erase("wallSeconds");
    second[0].erase("wallSeconds");
    EXPECT_EQ(a, second[0]);
}

// The bot takes a few skills from the developer panel to live that long. Under the sanitizer
// the run starts at wave 9, so the boss comes within a minute or two.
TEST(Simulator, TheEndlessChapterReachesItsFirstBossAtWaveTen) {
    const std::string start = kWholeBattles ? "--max-seconds 640" : "--wave 9 --max-seconds 200";
    const auto run =
        RunSimulator("--chapter -1 --seed 3 " + start +
                     " --grant-skill LightningPlayerSkill "
                     "--grant-skill FireBallsPlayerSkill --grant-skill MagicShieldPlayerSkill "
                     "--grant-skill IncreaseHealthPlayerSkill --grant-skill DeadlyAuraPlayerSkill "
                     "--grant-skill LavaBucketPlayerSkill --grant-skill VampireAuraPlayerSkill "
                     "--grant-skill MagicLightsPlayerSkill --grant-skill IncreaseArmorPlayerSkill");
    ASSERT_EQ(run.size(), 1u);
    ASSERT_FALSE(run[0]["bossWaves"].empty()) << run[0];
    EXPECT_EQ(run[0]["bossWaves"][0], 10) << "no boss before wave 10";
}

TEST(Simulator, BadArgumentsAreRefusedByName) {
    // A refusal shows as no complete line on stdout. The existence check in RunSimulator still
    // fails the test if the binary is absent, so that can't pass for a refusal. The message itself
    // goes to stderr and is not compared.
    EXPECT_TRUE(RunSimulator("--chapter 1 --grant-skill NoSuchSkill").empty());
    EXPECT_TRUE(RunSimulator("--chapter one").empty());
}

struct Exit {
    int status = -1;
    std::string err;  // stderr
    double seconds = 0.0;
};

// The binary's exit status and what it wrote to stderr; stdout is dropped.
Exit RunSimulatorForExit(const std::string& arguments) {
    const auto home = std::filesystem::temp_directory_path() / "grove-h22-sim-exit";
    const std::string command = "XDG_STATE_HOME=" + (home / "state").string() +
                                " XDG_DATA_HOME=" + (home / "data").string() +
                                " XDG_CONFIG_HOME=" + (home / "config").string() + " " +
                                SimulatorBinary().string() + " " + arguments + " 2>&1 >/dev/null";
    Exit exit;
    const auto start = std::chrono::steady_clock::now();
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return exit;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) exit.err += static_cast<char>(c);
    const int raw = pclose(pipe);
    exit.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    exit.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove_all(home);
    return exit;
}

// Each is refused at once with exit 2 and a line naming what is wrong, instead of running
// for long, reporting only inside the JSON, or being ignored.
TEST(Simulator, ArgumentsThatCannotBeHonouredAreAnErrorNamingThem) {
    struct Case {
        const char* arguments;
        const char* named;  // in the message
    };
    const Case cases[] = {
        {"--until Nonsense", "Nonsense"},
        {"--chapter 99", "--chapter 99"},
        {"--grant-skill Nonsense", "Nonsense"},
        {"--chapter 1 --grant-skill Nonsense", "Nonsense"},
        {"--chapter 1 --grant-skill None", "None"},
        {"--wave 10000", "--chapter"},
        {"--chapter 1 --wave 10000", "--wave 10000"},
        {"--battles 3", "--chapter"},
        {"--max-seconds 20", "--chapter"},
        {"--chapter 1 --until MetaGameState", "--until"},
        {"--chapter 1 --frames 10", "--frames"},
        {"--frobnicate", "--frobnicate"},
        {"--replay /nonexistent/battle.gwr", "cannot read the replay /nonexistent/battle.gwr"},
        {"--replay /dev/null", "not a replay file"},
        {"--replay battle.gwr --chapter 1", "--chapter"},
        {"--chapter 1 --battles 2 --record battle.gwr", "--battles"},
        {"--seeds 1..2", "--chapter"},
        {"--chapter 1 --seeds 3..1", "--seeds"},
        {"--chapter 1 --seeds 1-3", "--seeds"},
        {"--chapter 1 --seed 1 --seeds 1..2", "--seeds"},
        {"--chapter 1 --jobs 0", "--jobs"},
        {"--chapter 1 --keep-save --jobs 2", "--keep-save"},
        {"--chapter 1 --keep-save --seeds 1..2", "--keep-save"},
        {"--chapter 1 --grant-skill LavaBucketPlayerSkill:9", "LavaBucketPlayerSkill:9"},
        {"--chapter 1 --grant-skill LavaBucketPlayerSkill:x", "LavaBucketPlayerSkill:x"},
        {"--chapter 1 --ban-skill Nonsense", "Nonsense"},
        {"--chapter 1 --only-skills LavaBucketPlayerSkill,Nonsense", "Nonsense"},
        {"--chapter 1 --only-skills LavaBucketPlayerSkill --ban-skill LavaBucketPlayerSkill",
         "no skill to offer"},
        {"--career 0", "--career"},
        {"--career 3 --chapter 1", "--chapter"},
        {"--career 3 --timeline", "--timeline"},
        {"--career 3 --seed 1 --seeds 1..2", "--seeds"},
    };
    for (const Case& c : cases) {
        const Exit exit = RunSimulatorForExit(c.arguments);
        EXPECT_EQ(exit.status, 2) << c.arguments << ": " << exit.err;
        EXPECT_NE(exit.err.find(c.named), std::string::npos) << c.arguments << ": " << exit.err;
        EXPECT_NE(exit.err.find("grovewarden-sim: "), std::string::npos) << c.arguments;
        EXPECT_LT(exit.seconds, 10.0) << c.arguments;
    }
}

// Start-up alone plays as the game does: a new player's first lobby entry starts the
// tutorial's battle.
TEST(Simulator, ANewProfileStartsUpIntoTheFirstBattle) {
    const Exit exit = RunSimulatorForExit("--until CoreGameState --max-frames 600 --quiet");
    EXPECT_EQ(exit.status, 0) << exit.err;
}

// A battle that hits its time limit is left for the lobby before the next one starts, ten in
// a row on one profile in one process (the energy and the lobby's windows in between).
TEST(Simulator, BattlesInARowWithATimeLimitAllComplete) {
    const auto run = RunSimulator("--chapter 1 --seed 2 --battles 10 --max-seconds 20");
    ASSERT_EQ(run.size(), 10u);
    for (std::size_t i = 0; i < run.size(); ++i) {
        const nlohmann::json& battle = run[i];
        EXPECT_NE(battle["outcome"], "error") << "battle " << i + 1 << ": " << battle;
        EXPECT_GT(battle["frames"].get<int>(), 0) << "battle " << i + 1;
        EXPECT_GT(battle["kills"].get<int>(), 0) << "battle " << i + 1;
        EXPECT_LE(battle["simulatedSeconds"].get<double>(), 21.0) << "battle " << i + 1;
        EXPECT_EQ(battle["errors"], 0) << "battle " << i + 1;
    }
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
    // Writes the inherited fields directly, so a skill of any kind and level exists without
    // configuration, container or scene.
    Offered(bool canEvolve, bool isEvolution, bool isInfinity, int level) {
        _canEvolve = canEvolve;
        _isEvolutionSkill = isEvolution;
        _isInfinity = isInfinity;
        _skillLevel = level;
    }
    // These bodies stay empty because the test never starts or levels these skills; it only offers
    // them to the bot.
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
    // The flags and the level are what tell the kinds apart: the two attacks differ only in level,
    // 2 for the owned one and 0 for the new one, and the passive has no flag set.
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
    // The best skill is mostly placed away from slot 0, so a bot that just took the first slot
    // would fail: with passive, new attack and evolution the answer is 2. Null slots are passed
    // over without shifting the numbering, so a lone skill in the last slot is still 2, and three
    // nulls give -1.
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
