/*
 * Boots one simulation from the sim options and plays the asked number of battles in it, printing
 * a JSON line for each on stdout and complaints on stderr. Options are checked in two rounds:
 * skill names before the boot, then chapter, wave, skill levels and the offered skills, which need
 * the loaded content. Only then are the callbacks set and the battles played. The status is 2 for
 * a bad option, 1 for a failed boot, battle or replay write, and 0 otherwise.
 */
#include "BattleRun.h"

#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "FreshSave.h"
#include "StopSignal.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/replay/ReplayCodec.h"
#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "engine/random/Random.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "skills/registry/SkillProvider.h"

namespace {

// Without an indent dump() writes no line breaks, so each value takes exactly one line.
void PrintLine(const nlohmann::json& line) {
    std::printf("%s\n", line.dump().c_str());
}

// The keys the level-ups may offer: --only-skills (else every configured one) less the bans;
// nullopt when neither flag narrows the draw.
std::optional<std::vector<skills::PlayerSkillKey>> OfferedSkills(
    const SimOptions& options, const std::vector<skills::PlayerSkillKey>& configured) {
    // No list means no limit on the draw; an empty list means nothing is left, which PlayBattles
    // refuses.
    if (options.onlySkills.empty() && options.bannedSkills.empty()) return std::nullopt;
    // A name that parses to no key equals none, so it matches nothing.
    auto named = [](const std::vector<std::string>& names, skills::PlayerSkillKey key) {
        for (const std::string& name : names)
            if (skills::ParsePlayerSkillKey(name) == key) return true;
        return false;
    };
    std::vector<skills::PlayerSkillKey> offered;
    // Bans win over --only-skills: allowing A and B and banning B offers A. The configured order
    // is kept.
    for (skills::PlayerSkillKey key : configured)
        if ((options.onlySkills.empty() || named(options.onlySkills, key)) &&
            !named(options.bannedSkills, key))
            offered.push_back(key);
    return offered;
}

}  // namespace

int PlayBattles(const SimOptions& options, unsigned seed) {
    // Seeded once for the run, not per battle, so a later battle goes on from where the one before
    // left the generator.
    engine::Random::InitState(seed);
    battle::SimulationOptions battle;
    battle.chapter = *options.chapter;
    battle.maxGameSeconds = options.maxSeconds;
    battle.monstersEnabled = options.monsters;
    battle.bossAtStart = options.bossAtStart;
    battle.startWave = options.wave;
    for (const auto& [name, level] : options.grantSkills) {
        auto key = skills::ParsePlayerSkillKey(name);
        if (!key) {
            std::fprintf(stderr, "grovewarden-sim: --grant-skill: no skill is named '%s'\n",
                         name.c_str());
            return 2;
        }
        battle.grantSkills.emplace_back(*key, level);
    }
    std::optional<FreshSave> fresh;
    // Made before the simulation boots and destroyed after it, since locals go in reverse order;
    // the final save below still falls within its life.
    if (!options.keepSave) fresh.emplace();
    battle::GameSimulation simulation(content::GameScene::DefaultContentDirectory(), options.fps);
    std::string error;
    if (!simulation.Boot(error)) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        // Also printed as JSON, so a reader of stdout alone learns of the failure.
        PrintLine({{"error", error}});
        return 1;
    }
    // What only the content can tell: the chapter, its waves and the skills.
    const auto& chapters = *simulation.GetContainer().Resolve<battle::AllChaptersConfig>();
    const battle::Chapter* chapter = chapters.Find(battle.chapter);
    if (!chapter) {
        std::string known;
        for (const auto& entry : chapters.ChaptersMap)
            known += (known.empty() ? "" : ", ") + std::to_string(entry.first);
        std::fprintf(stderr, "grovewarden-sim: --chapter %d: there is no such chapter (%s)\n",
                     battle.chapter, known.c_str());
        return 2;
    }
    const int waves = static_cast<int>(chapter->MonsterConfigs.size());
    // With ten waves, 10 passes and 11 is refused. An endless chapter has no upper bound here.
    if (!chapter->IsEndless && battle.startWave > waves) {
        std::fprintf(stderr, "grovewarden-sim: --wave %d: chapter %d has waves 1 to %d\n",
                     battle.startWave, battle.chapter, waves);
        return 2;
    }
    // Stays null if the container has no such object; the level check below is then skipped.
    skills::PlayerSkillListConfig* skillList = nullptr;
    simulation.GetContainer().GetEngineObjectContainer().TryGetObject(skillList);
    for (const auto& [key, level] : battle.grantSkills) {
        // An evolution is no base skill: granting it is only warned about, as it always was.
        const skills::IPlayerSkill* skill = skillList ? skillList->FindPlayerSkill(key) : nullptr;
        // The highest level itself is allowed; only one above it is refused.
        if (skill && level > skill->MaxSkillLevel()) {
            std::fprintf(stderr, "grovewarden-sim: --grant-skill %s:%d: its levels go to %d\n",
                         std::string(skills::ToString(key)).c_str(), level, skill->MaxSkillLevel());
            return 2;
        }
    }
    const auto& configured =
        simulation.GetContainer().Resolve<skills::SkillProvider>()->AvalibleSkillKeys();
    battle.offeredSkills = OfferedSkills(options, configured);
    if (battle.offeredSkills && battle.offeredSkills->empty()) {
        std::fprintf(stderr,
                     "grovewarden-sim: --only-skills and --ban-skill leave no skill to offer\n");
        return 2;
    }
    // Lets a stop request reach into a running battle; the loop below tests the same request
    // between battles.
    battle.stopWhen = [](battle::GameSimulation&) { return StopRequested(); };
    int number = 0;  // the battle's number in this run, for its timeline lines
    if (options.timeline)
        battle.onTimeline = [&](const nlohmann::json& line) {
            nlohmann::json tagged = line;
            tagged["seed"] = seed;
            tagged["battle"] = number;
            PrintLine(tagged);
        };
    if (!options.recordFile.empty()) simulation.SetRecording(true, seed);
    int status = 0;
    for (int i = 0; i < options.battles && !StopRequested(); ++i) {
        number = i + 1;
        battle::BattleSummary summary = simulation.PlayBattle(battle);
        nlohmann::json line = options.wallTime ? summary.ToJson() : summary.ToReproducibleJson();
        line["seed"] = seed;
        PrintLine(line);
        // Shows each result at once, even when stdout is a pipe and would be buffered.
        std::fflush(stdout);
        if (std::optional<battle::Replay> replay = simulation.TakeReplay()) {
            // The replay holds the reproducible summary with the seed, even if --wall-time had the
            // fuller one printed.
            nlohmann::json reproducible = summary.ToReproducibleJson();
            reproducible["seed"] = seed;
            replay->summary = reproducible.dump();
            if (!battle::ReplayCodec::WriteFile(options.recordFile, *replay, error)) {
                std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
                // A failed write is remembered in the status but play goes on, while a battle
                // ending in error stops the run.
                status = 1;
            }
        }
        if (summary.outcome == "error") {
            status = 1;
            break;
        }
    }
    // The last result window is answered as a player would before the game is left.
    if (status == 0 && !StopRequested()) simulation.Finish();
    // Reached after a stop or an error too, so progress is saved however the loop ended.
    simulation.GetEntryPoint().SaveNow();
    return status;
}
