#include "flow/GameSimulation.h"

#include <algorithm>
#include <chrono>

#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/MetaGameState.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/devtools/SimBot.h"
#include "play/rewards/RewardController.h"
#include "play/states/BattleState.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/BossBattleState.h"
#include "play/states/RewardCoreState.h"
#include "play/states/WaveBattleState.h"
#include "services/tutorial/TutorialManager.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"

namespace battle {
namespace {
constexpr int MaxWaitFrames = 60 * 60;  // start-up, a loading screen or the result window
}

GameSimulation::GameSimulation(std::filesystem::path contentDir, float framesPerSecond)
    : _contentDir(std::move(contentDir)), _frameSeconds(1.0f / framesPerSecond) {}

GameSimulation::~GameSimulation() {
    _bot.reset();
    // The battle is torn down while the controllers it releases into still exist.
    if (_entryPoint && _entryPoint->GetGameStateMachine())
        _entryPoint->GetGameStateMachine()->Dispose();
    if (_container) _container->Dispose();
}

void GameSimulation::RunFrame() {
    _engine.RunFrame(_frameSeconds);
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
    return true;
}

bool GameSimulation::ReturnToLobby() {
    auto& game = *_entryPoint->GetGameStateMachine();
    // A battle left running (timed out or stopped) is quit as the pause window's home button
    // quits it; one that has ended waits for its result window.
    auto& core = *_container->Resolve<olm::states::CoreStateMachine>();
    if (game.IsActiveState<flow::CoreGameState>() && !core.IsActiveState<RewardCoreState>())
        game.Enter<flow::MetaGameState>();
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
    _experience = current;
}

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
    auto& battles = *_container->Resolve<BattleStateMachine>();
    auto& player = *_container->Resolve<PlayerController>();
    auto& monsters = *_container->Resolve<MonstersController>();
    auto& spawner = *_container->Resolve<WaveSpawnController>();
    auto& bank = *_container->Resolve<economy::BankController>();

    ChapterChoiceWindow* choice = nullptr;
    engine::Button* start = nullptr;
    if (_container->GetEngineObjectContainer().TryGetObject(choice))
        start = choice->ButtonFor(options.chapter);
    if (!start) return fail("the lobby offers no chapter " + std::to_string(options.chapter));

    panel.SetMonstersEnabled(options.monstersEnabled);
    panel.SetBossAtStart(options.bossAtStart);
    _battleLevel = 0;
    _experience = 0.0;
    _bossesKilled = 0;
    _bossWaves.clear();
    _bot->ClearSkillsTaken();
    player.OnBattleLevelUp.Add<&GameSimulation::TrackLevel>(this);
    player.OnChangedExpPlayer.Add<&GameSimulation::TrackExp>(this);
    battles.OnStateChanged.Add<&GameSimulation::BattleStateChanged>(this);
    const int errorsBefore = engine::Log::ErrorCount();
    const auto wallStart = std::chrono::steady_clock::now();

    start->Click();
    for (int i = 0; i < MaxWaitFrames && !battle.IsReadyToPlay(); ++i) {
        _bot->Frame();
        RunFrame();
    }
    std::vector<std::string> granted;
    if (battle.IsReadyToPlay()) {
        std::string why;
        if (options.startWave > 0 && !panel.ChangeWave(options.startWave, why))
            engine::Log::Warning("simulation: " + why);
        for (skills::PlayerSkillKey key : options.grantSkills) {
            if (panel.GrantSkill(key, why)) {
                granted.emplace_back(skills::ToString(key));
            } else {
                engine::Log::Warning("simulation: " + why);
            }
        }
    }
    const double gameStart = _engine.GetTime().GameTime();
    int frames = 0;
    int peak = 0;
    while (battle.IsReadyToPlay() || core.IsActiveState<RewardCoreState>()) {
        if (core.IsActiveState<RewardCoreState>()) {
            const bool won = _container->Resolve<RewardCoreState>()->IsWin();
            summary.outcome = won ? "victory" : "defeat";
            if (won) ++_bossesKilled;
            break;
        }
        if (_engine.GetTime().GameTime() - gameStart > options.maxGameSeconds) {
            summary.outcome = "timeout";
            break;
        }
        _bot->Frame();
        RunFrame();
        ++frames;
        peak = std::max(peak, monsters.GetSpawnedMonstersBase().Count());
        if (options.stopWhen && options.stopWhen(*this)) {
            summary.outcome = "stopped";
            break;
        }
    }
    if (summary.outcome.empty())
        summary.outcome = game.IsActiveState<flow::CoreGameState>() ? "error" : "stopped";
    if (summary.outcome == "error" && frames == 0) summary.error = "the battle did not start";
    const auto wallEnd = std::chrono::steady_clock::now();

    player.OnBattleLevelUp.Remove<&GameSimulation::TrackLevel>(this);
    player.OnChangedExpPlayer.Remove<&GameSimulation::TrackExp>(this);
    battles.OnStateChanged.Remove<&GameSimulation::BattleStateChanged>(this);

    summary.wave = spawner.GetCurrentWave();
    summary.kills = monsters.GetFrags();
    summary.battleLevel = _battleLevel;
    summary.skills = granted;
    for (const std::string& name : _bot->SkillsTaken()) summary.skills.push_back(name);
    auto& rewards = *_container->Resolve<RewardController>();
    const bool ended = summary.outcome == "victory" || summary.outcome == "defeat";
    summary.gold = ended ? rewards.BattleGoldValue() : 0.0;
    summary.experience = ended ? rewards.BattleExpValue() : 0.0;
    summary.battleGold = bank.PlayerBattleGold();
    summary.battleExperience = _experience;
    summary.bossesKilled = _bossesKilled;
    summary.bossWaves = _bossWaves;
    summary.simulatedSeconds = _engine.GetTime().GameTime() - gameStart;
    summary.wallSeconds = std::chrono::duration<double>(wallEnd - wallStart).count();
    summary.frames = frames;
    summary.liveMonsterPeak = peak;
    summary.errors = engine::Log::ErrorCount() - errorsBefore;
    return summary;
}

}  // namespace battle
