/*
 * Plays battles of the real game from code: it builds the scene, steps the engine with a fixed
 * frame length, lets a bot handle the input and returns a summary of each battle. Boot has to
 * succeed first, because it brings the game to the lobby and sets the container that the other
 * calls work through. PlayBattle and PlayReplay both begin by returning to the lobby, so they can
 * be called one after another. With recording on, PlayBattle also leaves a replay that TakeReplay
 * hands over once and PlayReplay can run again.
 */
#include "flow/GameSimulation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/replay/ContentVersion.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "economy/inventory/InventoryController.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "play/devtools/BattleRecorder.h"
#include "play/devtools/BattleTimeline.h"
#include "play/devtools/BattleTracker.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/devtools/ReplayPlayer.h"
#include "play/devtools/SimBot.h"
#include "play/rewards/RewardController.h"
#include "play/states/BattleState.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/BossBattleState.h"
#include "play/states/RewardCoreState.h"
#include "play/states/WaveBattleState.h"
#include "services/tutorial/TutorialManager.h"
#include "skills/registry/SkillProvider.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"

namespace battle {
namespace {
// This is 3600 frames, not a span of time: one minute of game frames at 60 frames per second, two
// minutes at 30.
constexpr int MaxWaitFrames = 60 * 60;  // start-up, a loading screen or the result window
}

// Each frame advances by the same amount whatever the real time spent, for example 0.02 s at 50
// frames per second. The rate must be above zero, as it is the divisor.
GameSimulation::GameSimulation(std::filesystem::path contentDir, float framesPerSecond)
    : _contentDir(std::move(contentDir)), _frameSeconds(1.0f / framesPerSecond) {}

GameSimulation::~GameSimulation() {
    // The tracker, the recorder and the bot were built on references to the container, so they go
    // before it is disposed. The entry point is still null if Boot never got that far.
    _tracker.reset();
    _recorder.reset();
    _bot.reset();
    // The battle is torn down while the controllers it releases into still exist.
    if (_entryPoint && _entryPoint->GetGameStateMachine())
        _entryPoint->GetGameStateMachine()->Dispose();
    if (_container) _container->Dispose();
}

// The recorder's hooks surround each engine step, in the lobby as well as in battle, once a
// recorder exists. Battle code here must step through this method or the recorder misses the
// frame.
void GameSimulation::RunFrame() {
    if (_recorder) _recorder->BeforeFrame(_frameSeconds);
    _engine.RunFrame(_frameSeconds);
    if (_recorder) _recorder->AfterFrame();
}

bool GameSimulation::Boot(std::string& error) {
    content::GameSceneResult scene = content::GameScene::Build(_engine.GetScene(), _contentDir);
    if (!scene.entryPoint) {
        error = scene.error;
        return false;
    }
    _entryPoint = scene.entryPoint;
    // Battles are played from the lobby: a new profile starts past the tutorial's battle.
    if (auto* tutorial = _entryPoint->GetReferences().tutorialManager.Get())
        tutorial->FinishForNewProfile();
    // The state machine may not exist during the first frames, so it is fetched again and tested
    // on each pass. The same test after the loop tells an arrival in the lobby from running out of
    // frames.
    for (int i = 0; i < MaxWaitFrames; ++i) {
        RunFrame();
        olm::states::GameStateMachine* machine = _entryPoint->GetGameStateMachine();
        if (machine && machine->IsActiveState<flow::MetaGameState>()) break;
    }
    olm::states::GameStateMachine* machine = _entryPoint->GetGameStateMachine();
    if (!machine || !machine->IsActiveState<flow::MetaGameState>()) {
        error = "start-up did not reach the lobby";
        return false;
    }
    _container = _entryPoint->GetContainer();
    engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get();
    if (!_container || !stick) {
        error = "the scene has no container or no stick";
        return false;
    }
    _bot = std::make_unique<SimBot>(*_container, *stick);
    _tracker = std::make_unique<BattleTracker>(*_container, _engine);
    return true;
}

// Works only after a successful Boot, since it uses the entry point, the container and the bot
// without checking them. If the lobby is already showing, no frame is run.
bool GameSimulation::ReturnToLobby() {
    auto& game = *_entryPoint->GetGameStateMachine();
    // A battle left running (timed out or stopped) is quit as the pause window's home button
    // quits it; one that has ended waits for its result window.
    auto& core = *_container->Resolve<olm::states::CoreStateMachine>();
    if (game.IsActiveState<flow::CoreGameState>() && !core.IsActiveState<RewardCoreState>())
        game.Enter<flow::MetaGameState>();
    // The bot may accept the result window only during this wait. It is switched off again so that
    // in PlayBattle the reward state stays up long enough for its outcome to be read.
    _bot->SetAcceptResults(true);
    for (int i = 0; i < MaxWaitFrames && !game.IsActiveState<flow::MetaGameState>(); ++i) {
        _bot->Frame();
        RunFrame();
    }
    _bot->SetAcceptResults(false);
    return game.IsActiveState<flow::MetaGameState>();
}

void GameSimulation::SetRecording(bool on, std::uint64_t seed) {
    _recording = on;
    _seed = seed;
    // The recorder is made once and kept when recording is turned off; PlayBattle checks
    // _recording before it begins a new one. Boot must have run, because the recorder is built on
    // the container and the stick.
    if (on && !_recorder && _container) {
        engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get();
        _recorder = std::make_unique<BattleRecorder>(*_container, _engine, *stick,
                                                     ContentVersion::Of(_contentDir), _seed);
    }
}

std::optional<Replay> GameSimulation::TakeReplay() {
    // Moving from an optional leaves it holding an emptied value, not empty. The reset makes a
    // second call return nothing until another battle is recorded.
    std::optional<Replay> replay = std::move(_lastReplay);
    _lastReplay.reset();
    return replay;
}

// Before Boot the result is an empty object. A controller that does not resolve leaves its keys
// out, so readers must allow for missing keys.
nlohmann::json GameSimulation::Profile() {
    nlohmann::json profile = nlohmann::json::object();
    if (!_container) return profile;
    if (auto* bank = _container->Resolve<economy::BankController>()) {
        profile["gold"] = bank->GetGoldValue(economy::PlayerGoldType::Total);
        profile["emeralds"] = bank->GetEmeraldsValue();
    }
    if (auto* energy = _container->Resolve<economy::EnergyController>())
        profile["energy"] = energy->GetCurrentEnergy();
    if (auto* inventory = _container->Resolve<economy::InventoryController>()) {
        // Scrolls and parts are kept per equipment slot, besides any stack of no slot.
        auto held = [inventory](economy::ResourceType type) {
            // With 5 in the stack of no slot, 2 in one slot and 1 in another, the total is 8.
            int amount = inventory->GetResourceAmount(type);
            for (std::size_t slot = 0; slot < economy::EquipmentSlotCount; ++slot)
                amount +=
                    inventory->GetResourceAmount(type, static_cast<economy::EquipmentSlot>(slot));
            return amount;
        };
        profile["scrolls"] = held(economy::ResourceType::ScrollOfEnchant);
        profile["parts"] = held(economy::ResourceType::EquipmentPart);
    }
    if (auto* progress = _container->Resolve<ChapterProgressController>()) {
        profile["maxChapter"] = progress->MaxChapterNumber();
        profile["chapter"] = progress->CurrentChapterNumber();
    }
    return profile;
}

BattleSummary GameSimulation::PlayBattle(const SimulationOptions& options) {
    BattleSummary summary;
    // Set before anything can fail, so an error summary still names its chapter.
    summary.chapter = options.chapter;
    auto fail = [&summary](std::string why) {
        summary.outcome = "error";
        summary.error = std::move(why);
        return summary;
    };
    if (!_container) return fail("the game has not booted");
    if (!ReturnToLobby()) return fail("the lobby is not showing");

    auto& game = *_entryPoint->GetGameStateMachine();
    auto& core = *_container->Resolve<olm::states::CoreStateMachine>();
    auto& panel = *_container->Resolve<DeveloperPanel>();
    auto& battle = *_container->Resolve<BattleState>();
    auto& monsters = *_container->Resolve<MonstersController>();

    ChapterChoiceWindow* choice = nullptr;
    engine::Button* start = nullptr;
    // A battle starts either through the caller's startBattle or through the lobby's chapter
    // button. `start` stays null in the first case; in the second, a missing window and a missing
    // button end in the same error.
    if (!options.startBattle) {
        if (_container->GetEngineObjectContainer().TryGetObject(choice))
            start = choice->ButtonFor(options.chapter);
        if (!start) return fail("the lobby offers no chapter " + std::to_string(options.chapter));
    }

    // Both switches are set for each battle, so the choices made for the previous one do not carry
    // over.
    panel.SetMonstersEnabled(options.monstersEnabled);
    panel.SetBossAtStart(options.bossAtStart);
    _tracker->Begin();
    // Wall time includes loading the battle, while game time is counted from gameStart, taken once
    // the wait is over.
    const auto wallStart = std::chrono::steady_clock::now();

    // The start button's click is the replay's start, not one of its events.
    if (_recording && _recorder)
        _recorder->Begin(
            _recorder->Snapshot(options.chapter, options.monstersEnabled, options.bossAtStart));
    // The observer is read after the recorder has begun, so the one put back is the one in place
    // for this recording. Only the start itself goes unobserved; later clicks by the bot are seen
    // again.
    engine::Button::ClickObserver* observer = engine::Button::CurrentClickObserver();
    engine::Button::SetClickObserver(nullptr);
    // The comma expression makes a button start count as true, so only the caller's startBattle
    // can report that nothing was started.
    const bool started = start ? (start->Click(), true) : options.startBattle(*this);
    engine::Button::SetClickObserver(observer);
    for (int i = 0; i < MaxWaitFrames && !battle.IsReadyToPlay(); ++i) {
        _bot->Frame();
        RunFrame();
    }
    if (battle.IsReadyToPlay()) {
        std::string why;
        // Zero keeps the chapter's own first wave. A refused change is only logged, and the battle
        // goes on from where it is.
        if (options.startWave > 0) {
            if (_recorder)
                _recorder->Action(ReplayEvent::Kind::ChangeWave,
                                  static_cast<std::uint32_t>(options.startWave));
            if (!panel.ChangeWave(options.startWave, why))
                engine::Log::Warning("simulation: " + why);
        }
        if (options.offeredSkills)
            _container->Resolve<skills::SkillProvider>()->RestrictOffers(*options.offeredSkills);
        // Key 3 at level 2 is recorded as 3 | (2 << 16) = 131075. A key above 65535 would run into
        // the bits of the level.
        for (const auto& [key, level] : options.grantSkills) {
            // A grant's value is its key, and its level above the low 16 bits.
            if (_recorder)
                _recorder->Action(
                    ReplayEvent::Kind::GrantSkill,
                    static_cast<std::uint32_t>(key) | (static_cast<std::uint32_t>(level) << 16));
            if (panel.GrantSkill(key, level, why)) {
                _tracker->Granted(std::string(skills::ToString(key)));
            } else {
                engine::Log::Warning("simulation: " + why);
            }
        }
    }
    const double gameStart = _engine.GetTime().GameTime();
    std::optional<BattleTimeline> timeline;
    if (options.onTimeline && battle.IsReadyToPlay())
        timeline.emplace(*_container, options.onTimeline, gameStart);
    int frames = 0;
    int peak = 0;
    // The reward state is part of the condition because the outcome must still be read when the
    // battle itself is no longer ready to play. It is tested before a frame is run, so a battle
    // that ends in its 900th frame reports 900 frames.
    while (battle.IsReadyToPlay() || core.IsActiveState<RewardCoreState>()) {
        if (core.IsActiveState<RewardCoreState>()) {
            summary.outcome =
                _container->Resolve<RewardCoreState>()->IsWin() ? "victory" : "defeat";
            break;
        }
        // Checked between frames, so a battle can pass the limit by up to one frame before it is
        // stopped.
        if (_engine.GetTime().GameTime() - gameStart > options.maxGameSeconds) {
            summary.outcome = "timeout";
            break;
        }
        _bot->Frame();
        // The caller steers after the bot and before the engine step, so its setting of the stick
        // is the later one. The frame number starts at 0.
        if (options.steer) options.steer(*_entryPoint->GetReferences().joystick.Get(), frames);
        RunFrame();
        ++frames;
        peak = std::max(peak, monsters.GetSpawnedMonstersBase().Count());
        if (timeline) timeline->Frame(_engine.GetTime().GameTime());
        // Asked after the frame has run, so at least one frame is played before the caller can
        // stop the battle.
        if (options.stopWhen && options.stopWhen(*this)) {
            summary.outcome = "stopped";
            break;
        }
    }
    // An empty outcome means the loop ended by its own condition. Still being in the battle state,
    // or a start that was refused, is an error; a battle that started and was left for another
    // state counts as stopped.
    if (summary.outcome.empty())
        summary.outcome =
            game.IsActiveState<flow::CoreGameState>() || !started ? "error" : "stopped";
    if (summary.outcome == "error" && frames == 0) summary.error = "the battle did not start";
    const auto wallEnd = std::chrono::steady_clock::now();
    if (timeline) timeline->End(_engine.GetTime().GameTime(), summary.outcome);
    timeline.reset();
    _tracker->FinishInto(summary, gameStart, frames, peak);
    summary.wallSeconds = std::chrono::duration<double>(wallEnd - wallStart).count();
    // The recording is finished after the tracker has filled the summary, because the replay
    // stores the summary's text. A replay that was not taken is replaced.
    if (_recorder && _recorder->IsRecording())
        _lastReplay = _recorder->Finish(summary.ToReproducibleJson().dump());
    return summary;
}

ReplayResult GameSimulation::PlayReplay(const Replay& replay) {
    ReplayResult result;
    auto fail = [&result, &replay](std::string why) {
        result.summary.chapter = replay.chapter;
        result.summary.outcome = "error";
        result.error = std::move(why);
        return result;
    };
    if (!_container) return fail("the game has not booted");
    const std::uint64_t content = ContentVersion::Of(_contentDir);
    // Recorded input fits only the content it was made with, so a replay with another version is
    // refused before anything is played.
    if (replay.contentVersion != content) {
        // The text takes 70 characters, two fixed parts of 22 and 16 and two numbers of 16 digits,
        // so 96 bytes leave room for the terminator.
        char text[96];
        std::snprintf(text, sizeof text, "recorded with content %016llx, this game has %016llx",
                      static_cast<unsigned long long>(replay.contentVersion),
                      static_cast<unsigned long long>(content));
        return fail(text);
    }
    if (!ReturnToLobby()) return fail("the lobby is not showing");
    ReplayPlayer player(*_container, _engine, *_entryPoint->GetReferences().joystick.Get());
    std::string error;
    if (!player.Start(replay, error)) return fail(error);
    while (!player.Done()) {
        player.BeforeFrame();
        // The engine is stepped directly with the length the player gives, not with _frameSeconds.
        // RunFrame is bypassed, so neither the bot nor the recorder takes part in a replay.
        _engine.RunFrame(player.FrameSeconds());
        player.AfterFrame();
    }
    return player.Finish();
}

}  // namespace battle
