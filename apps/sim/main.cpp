// grovewarden-sim: runs the game headless at full speed and prints one JSON summary line, or
// with --chapter plays battles with the bot and prints one summary line per battle.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BattleRun.h"
#include "CareerRun.h"
#include "ReplayRun.h"
#include "SeedRuns.h"
#include "SimOptions.h"
#include "StopSignal.h"
#include "container/Container.h"
#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/log/PlayerLog.h"
#include "engine/random/Random.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "save/SaveSystem.h"
#include "states/GameStateMachine.h"

namespace {

// "flow::MetaGameState" -> "MetaGameState"; "none" while the machine is idle.
std::string CurrentStateName(const flow::EntryPoint& entryPoint) {
    const olm::states::GameStateMachine* machine = entryPoint.GetGameStateMachine();
    if (!machine || machine->ActiveStateType().IsEmpty()) return "none";
    const std::string& full = machine->ActiveStateType().FullName();
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace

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
    if (!options->replayFile.empty()) return ReplayBattle(*options);
    if (options->careerDays > 0) {
        if (!options->seedRange && options->jobs == 1)
            return PlayCareer(*options, options->seed.value_or(1));
        return RunSeeds(options->Seeds(), options->jobs,
                        [&](unsigned seed) { return PlayCareer(*options, seed); });
    }
    if (options->chapter) {
        // A range of seeds runs in workers, one process a seed, even with one job: each seed
        // then plays exactly as it does alone.
        if (!options->seedRange && options->jobs == 1)
            return PlayBattles(*options, options->seed.value_or(1));
        return RunSeeds(options->Seeds(), options->jobs,
                        [&](unsigned seed) { return PlayBattles(*options, seed); });
    }
    engine::Random::InitState(options->seed.value_or(1));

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
        driver.RunUntil([] { return StopRequested(); }, options->frames);
    } else {
        driver.RunUntil(
            [&] {
                return StopRequested() || CurrentStateName(*scene.entryPoint) == options->until;
            },
            options->maxFrames);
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
