// The simulator's library: whole battles played by the bot through the game state machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/devtools/BattleSummary.h"
#include "battle/devtools/GameSimulation.h"
#include "battle/devtools/SimBot.h"
#include "battle/states/BattleStateMachine.h"
#include "battle/states/BossBattleState.h"
#include "container/Container.h"
#include "content/GameScene.h"
#include "engine/random/Random.h"
#include "skills/registry/PlayerSkillBase.h"

namespace {

using battle::BattleSummary;
using battle::GameSimulation;
using battle::SimulationOptions;

// One simulator run: a fresh save, the seed, then one battle.
BattleSummary Simulate(unsigned seed, const SimulationOptions& options) {
    const auto home = std::filesystem::temp_directory_path() / "grove-h22-sim";
    std::filesystem::remove_all(home);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);
    engine::Random::InitState(seed);
    BattleSummary summary;
    {
        GameSimulation game(content::GameScene::DefaultContentDirectory());
        std::string error;
        if (!game.Boot(error)) {
            summary.outcome = "error";
            summary.error = error;
            return summary;
        }
        summary = game.PlayBattle(options);
    }
    std::filesystem::remove_all(home);
    return summary;
}

TEST(Simulation, ChapterOneSeedOneEndsInAResultWithEveryFieldFilledTheSameEachRun) {
    SimulationOptions options;
    options.chapter = 1;
    const BattleSummary first = Simulate(1, options);
    ASSERT_TRUE(first.outcome == "victory" || first.outcome == "defeat")
        << first.ToJson().dump();
    EXPECT_EQ(first.chapter, 1);
    EXPECT_GE(first.wave, 1);
    EXPECT_GT(first.kills, 0);
    EXPECT_GT(first.battleLevel, 0);
    EXPECT_FALSE(first.skills.empty());
    EXPECT_GT(first.gold, 0.0) << "the result pays gold";
    EXPECT_GT(first.experience, 0.0) << "and account experience";
    EXPECT_GT(first.battleExperience, 0.0);
    EXPECT_GT(first.simulatedSeconds, 60.0);
    EXPECT_GT(first.wallSeconds, 0.0);
    EXPECT_GT(first.frames, 0);
    EXPECT_GT(first.liveMonsterPeak, 0);
    EXPECT_EQ(first.errors, 0);
    const BattleSummary second = Simulate(1, options);
    EXPECT_EQ(first.ToReproducibleJson(), second.ToReproducibleJson());
}

TEST(Simulation, TheEndlessChapterReachesItsFirstBossAtWaveTen) {
    SimulationOptions options;
    options.chapter = -1;
    // Stop at the first boss fight: the fight itself is not what is measured here.
    options.stopWhen = [](GameSimulation& game) {
        return game.GetContainer()
            .Resolve<battle::BattleStateMachine>()
            ->IsActiveState<battle::BossBattleState>();
    };
    const BattleSummary run = Simulate(1, options);
    ASSERT_EQ(run.outcome, "stopped") << run.ToJson().dump();
    ASSERT_EQ(run.bossWaves.size(), 1u);
    EXPECT_EQ(run.bossWaves[0], 10);
    EXPECT_EQ(run.wave, 11) << "the 1-based wave shown while the boss comes";
}

TEST(Simulation, ABattleOfAChapterThatDoesNotExistIsAnErrorNamingIt) {
    SimulationOptions options;
    options.chapter = 42;
    const BattleSummary run = Simulate(1, options);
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
    void Initialize(olm::quillon::Container&, olm::quillon::EngineObjectContainer&,
                    int) override {}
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
    for (const Case& c : cases) EXPECT_EQ(battle::SimBot::ChooseSlot(c.offer), c.expected) << c.what;
}

}  // namespace
