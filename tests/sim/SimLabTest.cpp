// The simulator as a balance lab: seeds in workers merged in order, byte-identical summaries,
// the battle's timeline, narrowed or granted skills, and a kept save that keeps its reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "container/Container.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "sim/SimulatorRun.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillsController.h"

namespace {

// Plays battles and careers and checks the JSON that comes out, either from the simulator binary
// or from a GameSimulation inside the test process. The binary's output is split at newlines, and
// a battle's summary is told from its timeline events by its fields. Tests that boot a game
// themselves first make a Home, which points the XDG folders at a temporary profile that the
// binary can share. Text after the last newline is dropped, and a line that does not parse becomes
// a discarded value instead of throwing, so the checks that follow fail on it.
std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    for (std::size_t from = 0, end; (end = out.find('\n', from)) != std::string::npos;
         from = end + 1)
        lines.push_back(nlohmann::json::parse(out.substr(from, end - from), nullptr, false));
    return lines;
}

// The outcome alone does not mark a summary, since the timeline's "end" event has one too. A
// discarded value contains neither key and so is no summary.
bool IsSummary(const nlohmann::json& line) {
    return line.contains("outcome") && !line.contains("event");
}

// A profile folder of the test's own, removed when the test ends.
class Home {
  public:
    // Must be built before a game boots, because the folders are set here. What an interrupted run
    // left behind is removed first, so the game starts without an old profile.
    explicit Home(const std::string& name) : _path(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(_path);
        // The final 1 replaces a value that is already set, so the profile of whoever runs the
        // tests is not used.
        setenv("XDG_DATA_HOME", (_path / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_path / "config").c_str(), 1);
        setenv("XDG_STATE_HOME", (_path / "state").c_str(), 1);
    }
    // Locals are destroyed in reverse order, so a game declared after its Home is gone before the
    // folders are removed.
    ~Home() { std::filesystem::remove_all(_path); }
    // For the binary: the same folders.
    std::string Environment() const {
        // The state folder is left out because SimulatorOutput puts its own XDG_STATE_HOME after
        // this text. A shell reads the result unquoted, so the folder's name must have no spaces.
        return "XDG_DATA_HOME=" + (_path / "data").string() +
               " XDG_CONFIG_HOME=" + (_path / "config").string();
    }

  private:
    std::filesystem::path _path;
};

// Under the sanitizer battles and careers are cut shorter: it looks for memory faults, which
// the first seconds of each reach; the other builds play the lengths below.
#ifdef GROVE_SANITIZED
constexpr const char* kSeedBattle = "--chapter 1 --max-seconds 15 --no-wall-time --timeline";
// Must equal the number after --career in kCareer, in both branches: the test expects this many
// "day" lines for each seed.
constexpr int kCareerDays = 2;
constexpr const char* kCareer = "--career 2 --max-seconds 4 --no-wall-time";
#else
// Wall time differs from run to run and would break the byte comparison, so it is left out. The
// timeline puts event lines before each summary, which gives the merge of the workers' output more
// to get wrong.
constexpr const char* kSeedBattle = "--chapter 1 --max-seconds 40 --no-wall-time --timeline";
constexpr int kCareerDays = 3;
constexpr const char* kCareer = "--career 3 --max-seconds 60 --no-wall-time";
#endif

TEST(SimulatorLab, SeedsInWorkersPrintAsOneWorkerDoesInSeedOrderEachAsItPlaysAlone) {
    const std::string flags = kSeedBattle;
    const std::string serial = simtest::SimulatorOutput(flags + " --seeds 1..4");
    const std::string parallel = simtest::SimulatorOutput(flags + " --seeds 1..4 --jobs 4");
    ASSERT_FALSE(serial.empty());
    // This covers order as well as content: a worker that finishes a later seed early must not
    // have its lines printed first.
    EXPECT_EQ(serial, parallel) << "four workers print what one does, byte for byte";

    std::vector<nlohmann::json> summaries;
    for (const nlohmann::json& line : Lines(serial))
        if (IsSummary(line)) summaries.push_back(line);
    ASSERT_EQ(summaries.size(), 4u);
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < summaries.size(); ++i) {
        // Seeds start at 1 and indexes at 0, so summaries[2] must be seed 3.
        EXPECT_EQ(summaries[i]["seed"], i + 1) << "in seed order";
        EXPECT_FALSE(summaries[i].contains("wallSeconds"));
        nlohmann::json played = summaries[i];
        // The seed would make the four summaries differ by itself. Without it, four copies of one
        // battle leave a single string in the set and the check below fails.
        played.erase("seed");
        distinct.insert(played.dump());
    }
    EXPECT_GT(distinct.size(), 1u) << "each seed plays its own battle, not the first one again";

    // A seed of the range plays as that seed alone.
    const std::string alone = simtest::SimulatorOutput(flags + " --seed 3");
    // Searched for as one unbroken text, so the events and summary of seed 3 must lie together,
    // with no line of another seed between them.
    EXPECT_NE(serial.find(alone), std::string::npos) << alone;
}

// Battles cut short: the days, sessions, energy and claims, not the battles, are looked at.
TEST(SimulatorLab, ACareerPlaysItsDaysTheSameForASeedSeriallyAndOnFourWorkers) {
    const std::string flags = kCareer;
    const std::string serial = simtest::SimulatorOutput(flags + " --seeds 1..2");
    const std::string parallel = simtest::SimulatorOutput(flags + " --seeds 1..2 --jobs 4");
    ASSERT_FALSE(serial.empty());
    EXPECT_EQ(serial, parallel) << "four workers print what one does, byte for byte";
    EXPECT_NE(serial.find(simtest::SimulatorOutput(flags + " --seed 2")), std::string::npos)
        << "a seed of the range plays its career as it does alone";

    const auto lines = Lines(serial);
    // Both counters belong to the career being read and start again when the seed changes.
    int days = 0;
    int lastBattle = 0;
    unsigned seed = 1;
    for (const nlohmann::json& line : lines) {
        ASSERT_TRUE(line.is_object()) << serial;
        ASSERT_FALSE(line.contains("error")) << line;
        // The first line of a new seed closes the career before it. No line follows the last
        // career, so its days are checked after the loop.
        if (line["seed"] != seed) {
            EXPECT_EQ(days, kCareerDays) << "seed " << seed << " played every day";
            seed = line["seed"];
            days = 0;
            lastBattle = 0;
        }
        if (line["event"] == "battle") {
            // Battles are numbered through the whole career, not by day: if day 1 ends with battle
            // 6, day 2 begins with battle 7.
            EXPECT_EQ(line["careerBattle"], lastBattle + 1) << line;
            lastBattle = line["careerBattle"];
            // A day's battles are printed before its "day" line, so the day being played is one
            // more than the days already closed.
            EXPECT_EQ(line["day"], days + 1) << line;
            EXPECT_NE(line["outcome"], "error") << line;
        } else {
            ASSERT_EQ(line["event"], "day") << line;
            EXPECT_EQ(line["day"], ++days);
            // Each session spends what energy it has: six starts of five from a full 30.
            EXPECT_GE(line["battles"].get<int>(), 6) << line;
            EXPECT_EQ(line["calendarClaims"], 1) << "one calendar reward a day: " << line;
            EXPECT_GE(line["patrolClaims"].get<int>(), 1) << "hours on patrol pay: " << line;
            EXPECT_TRUE(line["profile"]["gold"].is_number()) << line;
        }
    }
    // The seed moves on only when a line of another seed is read, so 2 here shows that the second
    // career was printed.
    EXPECT_EQ(seed, 2u);
    EXPECT_EQ(days, kCareerDays);
}

// Chapter 3 from wave 8: a defeat within two minutes.
TEST(SimulatorLab, TheTimelineHasEverySecondTheChoicesAndTheHitThatKilled) {
    const auto lines = Lines(simtest::SimulatorOutput(
        "--chapter 3 --seed 1 --wave 8 --max-seconds 300 --timeline --no-wall-time"));
    ASSERT_GE(lines.size(), 3u);
    const nlohmann::json& summary = lines.back();
    ASSERT_TRUE(IsSummary(summary)) << summary;
    ASSERT_EQ(summary["outcome"], "defeat") << summary;
    int seconds = 0;
    int deaths = 0;
    int choices = 0;
    // Stops before the last line, the summary checked above.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const nlohmann::json& line = lines[i];
        ASSERT_TRUE(line.contains("event")) << line;
        EXPECT_EQ(line["seed"], 1);
        EXPECT_EQ(line["battle"], 1);
        const std::string event = line["event"];
        if (event == "second") {
            // The count of samples so far is also the next expected time: the first sample is at
            // 0, and after three samples the next must be at 3.
            EXPECT_EQ(line["t"], seconds) << "one sample per game second, none skipped";
            ++seconds;
            for (const char* field : {"monsters", "health", "maxHealth", "level", "gold", "wave"})
                EXPECT_TRUE(line[field].is_number()) << field << " in " << line;
        } else if (event == "levelUp") {
            ++choices;
            const auto& offered = line["offered"];
            ASSERT_FALSE(offered.empty()) << line;
            EXPECT_NE(std::find(offered.begin(), offered.end(), line["taken"]), offered.end())
                << "the skill taken was one offered: " << line;
        } else if (event == "death") {
            ++deaths;
            EXPECT_TRUE(line["cause"]["monster"].is_string()) << line;
            EXPECT_TRUE(line["cause"]["class"].is_string()) << line;
            // Health is whole: a hit within a point of it leaves 0.
            EXPECT_GT(line["cause"]["damage"].get<double>() + 1.0,
                      line["cause"]["healthBefore"].get<double>())
                << "the last hit took what health was left: " << line;
        } else if (event == "end") {
            EXPECT_EQ(line["outcome"], "defeat");
            // With 10 lines the summary has index 9 and the end must have index 8, as 8 + 2 = 10.
            EXPECT_EQ(i + 2, lines.size()) << "the end comes just before the summary";
        }
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_GT(choices, 0);
    // Samples start at 0, so a battle of 75.4 seconds has 76 of them, 0 to 75, and the two numbers
    // may differ by up to one.
    EXPECT_NEAR(seconds, summary["simulatedSeconds"].get<double>(), 1.0);
}

// The summary's skills are every grant, choice and chest skill, in the order taken.
TEST(SimulatorLab, TheSummaryListsTheSkillsOfChestsWithTheChoices) {
#ifdef GROVE_SANITIZED
    GTEST_SKIP() << "chests come after the bosses: a whole battle";
#endif
    const auto lines =
        Lines(simtest::SimulatorOutput("--chapter 1 --seed 2 --timeline --no-wall-time"));
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> taken;
    int chestSkills = 0;
    for (const nlohmann::json& line : lines) {
        // A level-up whose "taken" is not a string adds nothing to the list.
        if (line.value("event", "") == "levelUp" && line["taken"].is_string())
            taken.push_back(line["taken"]);
        if (line.value("event", "") == "chest")
            for (const auto& skill : line["skills"]) {
                taken.push_back(skill);
                ++chestSkills;
            }
    }
    // Without a chest the comparison below would pass on the choices alone and show nothing about
    // chests.
    ASSERT_GT(chestSkills, 0) << "seed 2 opens chests on chapter 1";
    // Vectors are compared, so order and repeats count: a skill taken twice must be listed twice.
    EXPECT_EQ(lines.back()["skills"].get<std::vector<std::string>>(), taken);
}

// One booted game plays four battles in turn: three that grant a skill and stop at once to read
// its level, then one with narrowed offers that may run for 300 game seconds.
TEST(SimulationLab, GrantedSkillsStandAtTheirLevelAndOffersKeepToTheAllowedSkills) {
    Home home("grove-sim-lab-skills");
    // Seeded before Boot, so random draws made while booting repeat as well.
    engine::Random::InitState(5);
    engine::LogCapture quiet;
    battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
    std::string error;
    ASSERT_TRUE(game.Boot(error)) << error;
    auto& owned = *game.GetContainer().Resolve<skills::PlayerSkillsController>();
    using skills::PlayerSkillKey;
    struct Case {
        PlayerSkillKey key;
        int level;
    };
    const Case cases[] = {{PlayerSkillKey::IncreaseArmorPlayerSkill, 1},
                          {PlayerSkillKey::IncreaseArmorPlayerSkill, 4},
                          {PlayerSkillKey::LavaBucketPlayerSkill, 5}};
    for (const Case& c : cases) {
        battle::SimulationOptions options;
        options.grantSkills = {{c.key, c.level}};
        // Stays -1 if stopWhen is never asked, while 0 means the skill was not owned, so a failure
        // tells the two apart.
        int level = -1;
        // The level is read from inside the battle, while the granted skill is in use. Returning
        // true ends the battle at the first call, which gives the outcome "stopped".
        options.stopWhen = [&](battle::GameSimulation&) {
            skills::IPlayerSkill* skill = nullptr;
            level = owned.CheckPlayerSkill(c.key, skill) ? skill->SkillLevel() : 0;
            return true;
        };
        EXPECT_EQ(game.PlayBattle(options).outcome, "stopped");
        EXPECT_EQ(level, c.level) << skills::ToString(c.key);
    }

    // Narrowed to the lava bucket and the armour skill (and so the magma bucket they make).
    const std::set<std::string> allowed = {"LavaBucketPlayerSkill", "IncreaseArmorPlayerSkill",
                                           "MagmaBucketPlayerSkill"};
    battle::SimulationOptions options;
    options.maxGameSeconds = 300.0;
    options.offeredSkills = {
        {PlayerSkillKey::LavaBucketPlayerSkill, PlayerSkillKey::IncreaseArmorPlayerSkill}};
    int offers = 0;
    options.onTimeline = [&](const nlohmann::json& line) {
        if (line["event"] != "levelUp") return;
        for (const auto& skill : line["offered"]) {
            // Counts skills offered, not level-ups: one level-up that offers two skills adds 2.
            ++offers;
            EXPECT_TRUE(allowed.count(skill.get<std::string>())) << line;
        }
    };
    const battle::BattleSummary run = game.PlayBattle(options);
    EXPECT_GT(offers, 1);
    // Skills from chests are in the summary but not in the level-up lines, so they are checked
    // here.
    for (const std::string& skill : run.skills) EXPECT_TRUE(allowed.count(skill)) << skill;
}

// The last battle's reward is on the save the next start reads.
TEST(SimulatorLab, AKeptSaveKeepsTheLastBattlesReward) {
#ifdef GROVE_SANITIZED
    GTEST_SKIP() << "the reward comes at the end of a whole battle";
#endif
    Home home("grove-sim-lab-keep");
    // Each call boots a new game from the folders and destroys it on return, so the second call
    // sees what the binary saved and nothing kept in memory.
    auto profile = [] {
        engine::LogCapture quiet;
        battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
        std::string error;
        EXPECT_TRUE(game.Boot(error)) << error;
        return game.Profile();
    };
    const nlohmann::json before = profile();
    const auto lines = Lines(simtest::SimulatorOutput(
        "--chapter 1 --seed 2 --keep-save --no-wall-time", home.Environment()));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0]["outcome"], "victory") << lines[0];
    // Read after the binary has exited. The cast drops the fraction: with 100 gold before and 50.5
    // in the summary, at least 150 is expected.
    const nlohmann::json after = profile();
    // The result's gold, and the gold picked up on the way.
    EXPECT_GE(after["gold"].get<int>(),
              before["gold"].get<int>() + static_cast<int>(lines[0]["gold"].get<double>()))
        << before << " then " << after;
    EXPECT_GT(after["maxChapter"].get<int>(), before["maxChapter"].get<int>()) << after;
}

}  // namespace
