/*
 * Drives the game frame by frame, either playing battles with a bot or repeating a recorded one,
 * and sums each up in a BattleSummary. Boot must succeed first: it builds the scene, runs it to
 * the lobby and creates the bot. PlayBattle and PlayReplay then go back to the lobby, set up the
 * developer panel and start the chapter, while event handlers fill counters that both share.
 * PlayBattle can pass its inputs to a recorder; PlayReplay feeds such inputs back and compares
 * world hashes to find the first frame that differs.
 */
#include "battle/devtools/GameSimulation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "battle/devtools/BattleRecorder.h"
#include "battle/devtools/ChapterChoiceWindow.h"
#include "battle/devtools/DeveloperPanel.h"
#include "battle/devtools/SimBot.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/replay/ButtonPath.h"
#include "battle/replay/ContentVersion.h"
#include "battle/replay/WorldHash.h"
#include "battle/rewards/RewardController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle/states/BattleState.h"
#include "battle/states/BattleStateMachine.h"
#include "battle/states/BossBattleState.h"
#include "battle/states/RewardCoreState.h"
#include "battle/states/WaveBattleState.h"
#include "container/Container.h"
#include "content/GameScene.h"
#include "core/GlobalTimer.h"
#include "economy/bank/BankController.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/ui/Button.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/MetaGameState.h"
#include "services/tutorial/TutorialManager.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"

namespace battle {
namespace {
// Counted in frames, so the simulated time depends on the rate: 60 seconds at 60 frames per
// second, 120 at 30.
constexpr int MaxWaitFrames = 60 * 60;  // start-up, a loading screen or the result window
}

// The rate must be above zero, as the frame step is its reciprocal: 50 gives 0.02 seconds.
GameSimulation::GameSimulation(std::filesystem::path contentDir, float framesPerSecond)
    : _contentDir(std::move(contentDir)), _frameSeconds(1.0f / framesPerSecond) {}

GameSimulation::~GameSimulation() {
    // The bot was built on the container and the stick, so it goes before either is torn down. The
    // null tests below cover a Boot that failed early or was not called.
    _bot.reset();
    // The battle is torn down while the controllers it releases into still exist.
    if (_entryPoint && _entryPoint->GetGameStateMachine())
        _entryPoint->GetGameStateMachine()->Dispose();
    if (_container) _container->Dispose();
}

// Frames of Boot, ReturnToLobby and PlayBattle pass through here, which gives the recorder its
// chance before and after each one.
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
    // The state machine is fetched again after every frame because it may not exist yet during the
    // first ones.
    for (int i = 0; i < MaxWaitFrames; ++i) {
        RunFrame();
        olm::states::GameStateMachine* machine = _entryPoint->GetGameStateMachine();
        if (machine && machine->IsActiveState<flow::MetaGameState>()) break;
    }
    olm::states::GameStateMachine* machine = _entryPoint->GetGameStateMachine();
    // The loop also ends when its frames run out, so the state has to be tested once more.
    if (!machine || !machine->IsActiveState<flow::MetaGameState>()) {
        error = "start-up did not reach the lobby";
        return false;
    }
    // Fetched only once the lobby is up, so a null _container tells PlayBattle and PlayReplay that
    // start-up did not get this far.
    _container = _entryPoint->GetContainer();
    engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get();
    if (!_container || !stick) {
        error = "the scene has no container or no stick";
        return false;
    }
    _bot = std::make_unique<SimBot>(*_container, *stick);
    return true;
}

// Clears away the previous battle, which PlayBattle and PlayReplay leave standing when they
// return. This is what lets one simulation play battles in a row. Returns false if the lobby is
// not reached within MaxWaitFrames.
bool GameSimulation::ReturnToLobby() {
    auto& game = *_entryPoint->GetGameStateMachine();
    // A battle left running (timed out or stopped) is quit as the pause window's home button
    // quits it; one that has ended waits for its result window.
    auto& core = *_container->Resolve<olm::states::CoreStateMachine>();
    if (game.IsActiveState<flow::CoreGameState>() && !core.IsActiveState<RewardCoreState>())
        game.Enter<flow::MetaGameState>();
    // Results are accepted only during this wait. While a battle is played the bot leaves them
    // alone, so PlayBattle can still find RewardCoreState active and read the outcome.
    _bot->SetAcceptResults(true);
    for (int i = 0; i < MaxWaitFrames && !game.IsActiveState<flow::MetaGameState>(); ++i) {
        _bot->Frame();
        RunFrame();
    }
    _bot->SetAcceptResults(false);
    return game.IsActiveState<flow::MetaGameState>();
}

void GameSimulation::TrackExp(float min, float max, float current) {
    (void)min;
    (void)max;
    // Each event overwrites the last, so the summary gets the value as it stood at the end.
    _experience = current;
}

// Derives the boss figures from state changes: entering a boss battle notes the wave, and going
// from it back to waves counts a kill. The boss that wins the battle is not seen here, so callers
// add it. With three bosses and a win, two kills come from here and one from the caller.
void GameSimulation::BattleStateChanged(olm::quillon::Type from, olm::quillon::Type to) {
    if (to == olm::quillon::Type::Of<BossBattleState>()) {
        // The schedule's numbering: the endless chapter's first boss comes at wave 10.
        auto* spawner = _container->Resolve<WaveSpawnController>();
        _bossWaves.push_back(spawner->GetWaveClock().Wave());
    }
    if (from == olm::quillon::Type::Of<BossBattleState>() &&
        to == olm::quillon::Type::Of<WaveBattleState>())
        ++_bossesKilled;
}

// Zeroes the counters before the handlers are attached, so that nothing from an earlier battle is
// carried over.
void GameSimulation::BeginTracking() {
    auto& player = *_container->Resolve<PlayerController>();
    auto& battles = *_container->Resolve<BattleStateMachine>();
    _battleLevel = 0;
    _experience = 0.0;
    _bossesKilled = 0;
    _bossWaves.clear();
    _granted.clear();
    _bot->ClearSkillsTaken();
    player.OnBattleLevelUp.Add<&GameSimulation::TrackLevel>(this);
    player.OnChangedExpPlayer.Add<&GameSimulation::TrackExp>(this);
    battles.OnStateChanged.Add<&GameSimulation::BattleStateChanged>(this);
    // The log's count runs on across battles, so EndTracking subtracts this start value: 5 before
    // and 7 after gives 2 errors.
    _errorsBefore = engine::Log::ErrorCount();
}

// The caller must have set summary.outcome already, because the reward figures depend on it.
void GameSimulation::EndTracking(BattleSummary& summary, double gameStart, int frames, int peak) {
    auto& player = *_container->Resolve<PlayerController>();
    auto& battles = *_container->Resolve<BattleStateMachine>();
    auto& monsters = *_container->Resolve<MonstersController>();
    auto& spawner = *_container->Resolve<WaveSpawnController>();
    auto& bank = *_container->Resolve<economy::BankController>();
    player.OnBattleLevelUp.Remove<&GameSimulation::TrackLevel>(this);
    player.OnChangedExpPlayer.Remove<&GameSimulation::TrackExp>(this);
    battles.OnStateChanged.Remove<&GameSimulation::BattleStateChanged>(this);

    summary.wave = spawner.GetCurrentWave();
    summary.kills = monsters.GetFrags();
    summary.battleLevel = _battleLevel;
    // Skills granted through the panel come first, then those the bot took.
    summary.skills = _granted;
    for (const std::string& name : _bot->SkillsTaken()) summary.skills.push_back(name);
    auto& rewards = *_container->Resolve<RewardController>();
    // The reward values are read only for a battle that was won or lost. A timeout or a stop
    // reports 0 for both, while battleGold and battleExperience are filled in either way.
    const bool ended = summary.outcome == "victory" || summary.outcome == "defeat";
    summary.gold = ended ? rewards.BattleGoldValue() : 0.0;
    summary.experience = ended ? rewards.BattleExpValue() : 0.0;
    summary.battleGold = bank.PlayerBattleGold();
    summary.battleExperience = _experience;
    summary.bossesKilled = _bossesKilled;
    summary.bossWaves = _bossWaves;
    summary.simulatedSeconds = _engine.GetTime().GameTime() - gameStart;
    summary.frames = frames;
    summary.liveMonsterPeak = peak;
    summary.errors = engine::Log::ErrorCount() - _errorsBefore;
}

// To record, call this after Boot: without a container it stores the flag and the seed but creates
// no recorder. Turning recording off keeps the recorder, and PlayBattle then simply does not begin
// a new recording.
void GameSimulation::SetRecording(bool on, std::uint64_t seed) {
    _recording = on;
    _seed = seed;
    if (on && !_recorder && _container) {
        engine::Joystick* stick = _entryPoint->GetReferences().joystick.Get();
        _recorder = std::make_unique<BattleRecorder>(*_container, _engine, *stick,
                                                     ContentVersion::Of(_contentDir), _seed);
    }
}

std::optional<Replay> GameSimulation::TakeReplay() {
    std::optional<Replay> replay = std::move(_lastReplay);
    // Moving from an optional leaves it engaged with a moved-from value, so without the reset a
    // second call would return a hollow replay.
    _lastReplay.reset();
    return replay;
}

// Plays one chapter to a result, the time limit or a stop. If the battle cannot be started at all,
// the outcome is "error" with a reason.
BattleSummary GameSimulation::PlayBattle(const SimulationOptions& options) {
    BattleSummary summary;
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
    if (_container->GetEngineObjectContainer().TryGetObject(choice))
        start = choice->ButtonFor(options.chapter);
    if (!start) return fail("the lobby offers no chapter " + std::to_string(options.chapter));

    // Both switches are set for every battle, so a setting from the one before does not linger.
    panel.SetMonstersEnabled(options.monstersEnabled);
    panel.SetBossAtStart(options.bossAtStart);
    BeginTracking();
    const auto wallStart = std::chrono::steady_clock::now();

    // The start button's click is the replay's start, not one of its events.
    if (_recording && _recorder)
        _recorder->Begin(
            _recorder->Snapshot(options.chapter, options.monstersEnabled, options.bossAtStart));
    // The observer is taken off for this one click and put back at once, so that later clicks are
    // seen again.
    engine::Button::ClickObserver* observer = engine::Button::CurrentClickObserver();
    engine::Button::SetClickObserver(nullptr);
    start->Click();
    engine::Button::SetClickObserver(observer);
    for (int i = 0; i < MaxWaitFrames && !battle.IsReadyToPlay(); ++i) {
        _bot->Frame();
        RunFrame();
    }
    if (battle.IsReadyToPlay()) {
        std::string why;
        // Zero or less keeps the chapter's own starting wave. Actions are noted before they run,
        // even if the panel then refuses them; a refusal is only a warning and the battle goes on.
        if (options.startWave > 0) {
            if (_recorder)
                _recorder->Action(ReplayEvent::Kind::ChangeWave,
                                  static_cast<std::uint32_t>(options.startWave));
            if (!panel.ChangeWave(options.startWave, why))
                engine::Log::Warning("simulation: " + why);
        }
        for (skills::PlayerSkillKey key : options.grantSkills) {
            if (_recorder)
                _recorder->Action(ReplayEvent::Kind::GrantSkill, static_cast<std::uint32_t>(key));
            if (panel.GrantSkill(key, why)) {
                _granted.emplace_back(skills::ToString(key));
            } else {
                engine::Log::Warning("simulation: " + why);
            }
        }
    }
    // Taken after loading and set-up, so neither counts towards maxGameSeconds or the frame total.
    const double gameStart = _engine.GetTime().GameTime();
    int frames = 0;
    int peak = 0;
    while (battle.IsReadyToPlay() || core.IsActiveState<RewardCoreState>()) {
        // The result is tested before the time limit, so a battle decided on the last allowed
        // frame counts as won or lost and not as a timeout.
        if (core.IsActiveState<RewardCoreState>()) {
            const bool won = _container->Resolve<RewardCoreState>()->IsWin();
            summary.outcome = won ? "victory" : "defeat";
            // The winning kill leads to the result and not back to WaveBattleState, so
            // BattleStateChanged has not counted it.
            if (won) ++_bossesKilled;
            break;
        }
        if (_engine.GetTime().GameTime() - gameStart > options.maxGameSeconds) {
            summary.outcome = "timeout";
            break;
        }
        _bot->Frame();
        // Runs after the bot, so it has the last word on the stick for this frame. The first frame
        // passed is 0.
        if (options.steer) options.steer(*_entryPoint->GetReferences().joystick.Get(), frames);
        RunFrame();
        ++frames;
        // Sampled once per frame after it has run, so a monster that comes and goes within one
        // frame is missed.
        peak = std::max(peak, monsters.GetSpawnedMonstersBase().Count());
        // Asked after the frame, so at least one is played. A stop on the very frame that ends the
        // battle is reported as "stopped".
        if (options.stopWhen && options.stopWhen(*this)) {
            summary.outcome = "stopped";
            break;
        }
    }
    // Still empty when the battle ceased to be ready without a result. Inside CoreGameState that
    // is an error; outside it the battle was left, which counts as a stop. Zero frames mean that
    // the wait for a ready battle ran out.
    if (summary.outcome.empty())
        summary.outcome = game.IsActiveState<flow::CoreGameState>() ? "error" : "stopped";
    if (summary.outcome == "error" && frames == 0) summary.error = "the battle did not start";
    const auto wallEnd = std::chrono::steady_clock::now();
    EndTracking(summary, gameStart, frames, peak);
    summary.wallSeconds = std::chrono::duration<double>(wallEnd - wallStart).count();
    // Comes after EndTracking because the filled summary is stored with the replay.
    if (_recorder && _recorder->IsRecording())
        _lastReplay = _recorder->Finish(summary.ToReproducibleJson().dump());
    return summary;
}

// Repeats a recording from its frame times, stick directions and events, without the bot. When the
// worlds part, partedAtFrame keeps the first such frame, and playback still runs to the end; a
// negative value means no difference was found.
ReplayResult GameSimulation::PlayReplay(const Replay& replay) {
    ReplayResult result;
    BattleSummary& summary = result.summary;
    summary.chapter = replay.chapter;
    auto fail = [&result](std::string why) {
        result.summary.outcome = "error";
        result.error = std::move(why);
        return result;
    };
    if (!_container) return fail("the game has not booted");
    const std::uint64_t content = ContentVersion::Of(_contentDir);
    if (replay.contentVersion != content) {
        // The message takes 70 characters and a terminator: 38 of wording and two numbers of 16
        // digits.
        char text[96];
        std::snprintf(text, sizeof text, "recorded with content %016llx, this game has %016llx",
                      static_cast<unsigned long long>(replay.contentVersion),
                      static_cast<unsigned long long>(content));
        return fail(text);
    }
    if (!ReturnToLobby()) return fail("the lobby is not showing");
    auto& core = *_container->Resolve<olm::states::CoreStateMachine>();
    auto& panel = *_container->Resolve<DeveloperPanel>();
    auto& monsters = *_container->Resolve<MonstersController>();
    auto& timer = *_container->Resolve<core::GlobalTimer>();
    engine::Joystick& stick = *_entryPoint->GetReferences().joystick.Get();
    const WorldHash hash(*_container);

    panel.SetMonstersEnabled(replay.monstersEnabled);
    panel.SetBossAtStart(replay.bossAtStart);
    BeginTracking();
    // Restored only now, right before the chapter starts, because the frames ReturnToLobby runs
    // may advance these states.
    engine::Random::SetState(replay.random);
    _engine.SetFixedAccumulator(replay.fixedAccumulator);
    timer.SetPhase({replay.timerSecond, replay.timerSecondsInMinute});
    if (!panel.StartChapter(replay.chapter))
        return fail("there is no chapter " + std::to_string(replay.chapter));

    auto& battle = *_container->Resolve<BattleState>();
    // As PlayBattle counts: the battle's frames and time begin once it is ready to play.
    double gameStart = -1.0;
    int frames = 0;
    std::size_t next = 0;
    int peak = 0;
    std::string why;
    for (std::size_t i = 0; i < replay.frames.size(); ++i) {
        // Events must be in frame order, as `next` only moves forward. Each is applied before its
        // frame runs: two events of frame 10 both fire at i = 10, in their recorded order.
        for (; next < replay.events.size() && replay.events[next].frame <= static_cast<int>(i);
             ++next) {
            // The meaning of e.value depends on the kind: an index into buttonPaths, a skill key
            // or a wave number.
            const ReplayEvent& e = replay.events[next];
            if (e.kind == ReplayEvent::Kind::Click) {
                engine::Button* button =
                    ButtonPath::Find(_engine.GetScene(), replay.buttonPaths[e.value]);
                if (button) {
                    button->Click();
                } else if (result.partedAtFrame < 0) {
                    // A recorded button that cannot be found already shows a different world,
                    // before this frame's hash is compared.
                    result.partedAtFrame = static_cast<int>(i);
                }
            } else if (e.kind == ReplayEvent::Kind::GrantSkill) {
                const auto key = static_cast<skills::PlayerSkillKey>(e.value);
                if (panel.GrantSkill(key, why)) _granted.emplace_back(skills::ToString(key));
            } else if (e.kind == ReplayEvent::Kind::ChangeWave) {
                panel.ChangeWave(static_cast<int>(e.value), why);
            }
        }
        // Taken before the frame runs, just as PlayBattle tests its loop condition, so that the
        // frame count and the peak agree with the recording.
        const bool playing = battle.IsReadyToPlay() && !core.IsActiveState<RewardCoreState>();
        if (playing && gameStart < 0) gameStart = _engine.GetTime().GameTime();
        stick.RestoreDirection(replay.frames[i].stick);
        // Uses the recorded frame time and not _frameSeconds, so the replay does not depend on the
        // rate given to the constructor.
        _engine.RunFrame(replay.frames[i].deltaSeconds);
        if (playing) {
            ++frames;
            peak = std::max(peak, monsters.GetSpawnedMonstersBase().Count());
        }
        // Compared after the frame has run. Frames beyond the end of frameHashes are played
        // without a check.
        if (result.partedAtFrame < 0 && i < replay.frameHashes.size() &&
            WorldHash::Fold(hash.Compute()) != replay.frameHashes[i])
            result.partedAtFrame = static_cast<int>(i);
    }
    result.finalHash = hash.Compute();
    if (core.IsActiveState<RewardCoreState>()) {
        const bool won = _container->Resolve<RewardCoreState>()->IsWin();
        summary.outcome = won ? "victory" : "defeat";
        if (won) ++_bossesKilled;
    } else {
        // Cut short by the recording run's own limits (its time, a stop), not by the world.
        const auto recorded = nlohmann::json::parse(replay.summary, nullptr, false);
        summary.outcome =
            recorded.is_object() && recorded.contains("outcome") && recorded["outcome"].is_string()
                ? recorded["outcome"].get<std::string>()
                : "stopped";
    }
    // If the battle never became ready, this makes the simulated time 0 instead of subtracting the
    // -1 marker.
    if (gameStart < 0) gameStart = _engine.GetTime().GameTime();
    EndTracking(summary, gameStart, frames, peak);
    // The full hash can differ although the folded ones matched. The exact frame is then unknown,
    // so the last is named: 99 for a replay of 100 frames.
    if (result.partedAtFrame < 0 && result.finalHash != replay.finalHash)
        result.partedAtFrame = static_cast<int>(replay.frames.size()) - 1;
    return result;
}

}  // namespace battle
