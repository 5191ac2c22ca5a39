// grovewarden-sim: runs the game headless at full speed and prints one JSON summary line, or
// with --chapter plays battles with the bot and prints one summary line per battle.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimOptions.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/replay/ReplayCodec.h"
#include "container/Container.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/log/PlayerLog.h"
#include "engine/random/Random.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "save/SaveSystem.h"
#include "states/GameStateMachine.h"

namespace {

// Set by SIGINT and SIGTERM: the run stops after the frame (or battle frame) under way and
// exits normally, saving first.
volatile std::sig_atomic_t g_stopRequested = 0;

void RequestStop(int) {
    g_stopRequested = 1;
}

// The empty braces leave sa_flags at 0, so a blocking system call cut short by the signal is not
// asked to restart. The handler stays installed: a second signal sets the flag again and does not
// kill the process.
void StopOnSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// "flow::MetaGameState" -> "MetaGameState"; "none" while the machine is idle.
std::string CurrentStateName(const flow::EntryPoint& entryPoint) {
    const olm::states::GameStateMachine* machine = entryPoint.GetGameStateMachine();
    if (!machine || machine->ActiveStateType().IsEmpty()) return "none";
    const std::string& full = machine->ActiveStateType().FullName();
    // The last "::" counts, so nested namespaces are dropped too. In "flow::MetaGameState" it is
    // found at 4, and the name starts at 6.
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// A private save folder for one run, so the same seed plays the same battles; removed at exit.
class FreshSave {
  public:
    // The process id keeps parallel runs apart, and a folder left behind under the same id is
    // emptied first. The environment is changed for the whole process, so this object has to exist
    // before anything looks up the save's location.
    FreshSave() : _folder(Base() / ("grovewarden-sim-" + std::to_string(::getpid()))) {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
        std::filesystem::create_directories(_folder, ignored);
        setenv("XDG_DATA_HOME", _folder.c_str(), 1);
        // The save's key too: a key without its store is read as a lost save, not a new one.
        setenv("XDG_CONFIG_HOME", (_folder / "config").c_str(), 1);
    }
    ~FreshSave() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    // A copy's destructor would remove the folder while the first object still uses it.
    FreshSave(const FreshSave&) = delete;
    FreshSave& operator=(const FreshSave&) = delete;

  private:
    // Memory-backed when the system has it: the save is written every game second.
    static std::filesystem::path Base() {
        // With an error code the check answers false instead of throwing, which leads to the temp
        // directory.
        std::error_code ec;
        if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path _folder;
};

// Needs options.chapter to be set. Returns 2 for a skill, chapter or wave that does not exist, 1
// for a failed boot, a battle that ends in "error" or a replay that could not be written, and 0
// otherwise. Skill names are checked before the boot because they need no content.
int PlayBattles(const SimOptions& options) {
    battle::SimulationOptions battle;
    battle.chapter = *options.chapter;
    battle.maxGameSeconds = options.maxSeconds;
    battle.monstersEnabled = options.monsters;
    battle.bossAtStart = options.bossAtStart;
    battle.startWave = options.wave;
    for (const std::string& name : options.grantSkills) {
        auto key = skills::ParsePlayerSkillKey(name);
        if (!key) {
            std::fprintf(stderr, "grovewarden-sim: --grant-skill: no skill is named '%s'\n",
                         name.c_str());
            return 2;
        }
        battle.grantSkills.push_back(*key);
    }
    // Declared before the simulation, so it is destroyed after it and the folder outlives its
    // user. Left empty with keepSave, which leaves the environment, and so the user's save, as it
    // was.
    std::optional<FreshSave> fresh;
    if (!options.keepSave) fresh.emplace();
    battle::GameSimulation simulation(content::GameScene::DefaultContentDirectory(), options.fps);
    std::string error;
    if (!simulation.Boot(error)) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        std::printf("%s\n", nlohmann::json({{"error", error}}).dump().c_str());
        return 1;
    }
    // What only the content can tell: the chapter and its waves.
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
    // Wave numbers start at 1, so with 10 waves 10 is accepted and 11 refused; 0 passes as "as
    // authored". An endless chapter has no upper bound here.
    if (!chapter->IsEndless && battle.startWave > waves) {
        std::fprintf(stderr, "grovewarden-sim: --wave %d: chapter %d has waves 1 to %d\n",
                     battle.startWave, battle.chapter, waves);
        return 2;
    }
    // Lets a signal end a battle under way; the loop condition below alone would act between
    // battles.
    battle.stopWhen = [](battle::GameSimulation&) { return g_stopRequested != 0; };
    // The default of 1 must match the one main gives Random::InitState, or the output would name a
    // seed that was not used.
    if (!options.recordFile.empty()) simulation.SetRecording(true, options.seed.value_or(1));
    int status = 0;
    for (int i = 0; i < options.battles && !g_stopRequested; ++i) {
        battle::BattleSummary summary = simulation.PlayBattle(battle);
        nlohmann::json line = summary.ToJson();
        line["seed"] = options.seed.value_or(1);
        std::printf("%s\n", line.dump().c_str());
        // Into a pipe or file stdout is buffered in blocks; the flush hands over each line as its
        // battle ends.
        std::fflush(stdout);
        if (std::optional<battle::Replay> replay = simulation.TakeReplay()) {
            // Must be built just as ReplayBattle builds its line, seed included, because the two
            // are compared there as text.
            nlohmann::json reproducible = summary.ToReproducibleJson();
            reproducible["seed"] = options.seed.value_or(1);
            replay->summary = reproducible.dump();
            if (!battle::ReplayCodec::WriteFile(options.recordFile, *replay, error)) {
                std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
                // A replay that cannot be written marks the run as failed but does not stop the
                // battles.
                status = 1;
            }
        }
        if (summary.outcome == "error") {
            status = 1;
            break;
        }
    }
    simulation.GetEntryPoint().SaveNow();
    return status;
}

// Sixteen hex digits and the terminator fill the 17 bytes: 255 becomes "00000000000000ff". As text
// the hash also survives JSON readers that keep numbers as doubles, which are exact just up to
// 2^53.
std::string HashText(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Plays a recorded battle again from its start and inputs. Prints the summary in the recording
// run's form, then a verdict: the final hashes, and the frame where the runs part if they do.
int ReplayBattle(const SimOptions& options) {
    battle::Replay replay;
    std::string error;
    if (!battle::ReplayCodec::ReadFile(options.replayFile, replay, error)) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        return 2;
    }
    // Used whatever keepSave says: the replay has to start from the recorded profile and not from
    // the user's progress.
    FreshSave fresh;
    // Profile and seed go in before the simulation is built and booted, so that the boot already
    // sees them. The seed replaces the one main set, so --seed does not affect a replay.
    save::SaveSystem::SetNewPlayerFields(replay.profile);
    engine::Random::InitState(replay.seed);
    battle::GameSimulation simulation(content::GameScene::DefaultContentDirectory());
    if (!simulation.Boot(error)) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        return 1;
    }
    // Started after the boot, so loading does not lower the reported speed: 600 simulated seconds
    // in 4 real ones give 150.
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
    line["seed"] = replay.seed;
    const std::string summary = line.dump();
    std::printf("%s\n", summary.c_str());
    // A negative partedAtFrame means the runs did not part. Both tests are needed: runs that part
    // at frame 120 and still end with equal summaries report summaryIdentical true, identical
    // false, and exit with 1.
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

}  // namespace

// Parses the options, sets up signals, log and random seed for every mode, then picks one: a
// replay goes before a chapter, and with neither the full scene runs for a number of frames or
// until a state. The exit code is 2 for bad arguments and 1 for a run that failed or missed its
// target.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = SimOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", error.c_str());
        return 2;
    }
    StopOnSignals();
    // stdout carries only the JSON summaries: the log goes to stderr and its file.
    engine::PlayerLog playerLog;
    if (options->quiet) engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    // Seeded before any mode builds its content, so random draws made during the build follow the
    // seed as well.
    engine::Random::InitState(options->seed.value_or(1));
    if (!options->replayFile.empty()) return ReplayBattle(*options);
    if (options->chapter) return PlayBattles(*options);

    engine::Engine engine;
    content::GameSceneResult scene =
        content::GameScene::Build(engine.GetScene(), content::GameScene::DefaultContentDirectory());
    if (!scene.entryPoint) {
        std::fprintf(stderr, "grovewarden-sim: %s\n", scene.error.c_str());
        std::printf("%s\n", nlohmann::json({{"error", scene.error}}).dump().c_str());
        return 1;
    }

    engine::HeadlessDriver driver(engine);
    bool reached = true;
    if (options->until.empty()) {
        driver.RunUntil([] { return g_stopRequested != 0; }, options->frames);
    } else {
        driver.RunUntil(
            [&] {
                return g_stopRequested || CurrentStateName(*scene.entryPoint) == options->until;
            },
            options->maxFrames);
        // Asked again because RunUntil can also end on a signal or at maxFrames. An interrupted
        // run that is not in the wanted state therefore exits with 1, while one without --until
        // keeps reached true and exits with 0.
        reached = CurrentStateName(*scene.entryPoint) == options->until;
        if (!reached)
            std::fprintf(stderr, "grovewarden-sim: --until %s: not reached in %d frames (at %s)\n",
                         options->until.c_str(), options->maxFrames,
                         CurrentStateName(*scene.entryPoint).c_str());
    }
    scene.entryPoint->SaveNow();

    nlohmann::json summary = {{"state", CurrentStateName(*scene.entryPoint)},
                              {"frames", engine.GetTime().FrameCount()},
                              {"gameSeconds", engine.GetTime().GameTime()},
                              {"errors", engine::Log::ErrorCount()}};
    if (!options->until.empty()) summary["reached"] = reached;
    if (auto* container = scene.entryPoint->GetContainer())
        if (auto* saveSystem = container->Resolve<save::SaveSystem>())
            summary["playerId"] = saveSystem->PlayerId();
    std::printf("%s\n", summary.dump().c_str());
    return reached ? 0 : 1;
}
