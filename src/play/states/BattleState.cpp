/*
 * Runs one battle from loading to teardown. Enter opens the loading screen, whose promise leads to
 * SetUpBattle; Update then waits for the level and calls StartBattle once, after which it drives
 * play frame by frame. Events from the HUD, hero, wave spawner and chests are passed to the pause
 * flow or the battle flow, which own the state changes. The flags record how far an entry got, so
 * Exit can undo a battle left at any of these stages.
 */
#include "play/states/BattleState.h"

#include <utility>

#include <string>

#include "battle/chapters/Chapter.h"
#include "battle/drops/DropController.h"
#include "battle/level/LevelController.h"
#include "battle/level/LobbyScene.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/spawning/MiniBossController.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle/targeting/TargetProvider.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/LoadingScreen.h"
#include "economy/bank/BankController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/talents/TalentController.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenService.h"
#include "outlets/analytics/Analytics.h"
#include "play/chests/ChestController.h"
#include "play/chests/IChest.h"
#include "play/devtools/DeveloperPanel.h"
#include "play/hud/AttentionUIMediator.h"
#include "play/hud/BattleHudMediator.h"
#include "play/hud/DamageTextMediator.h"
#include "play/pause/IBattleTutorial.h"
#include "play/pause/PauseFlow.h"
#include "play/rewards/RewardController.h"
#include "play/states/IBattleFlow.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace battle {

BattleState::BattleState(
    PlayerController& playerController, LevelController& levelController,
    BattleHudMediator& battleHudMediator, MonstersController& monstersController,
    WaveSpawnController& waveSpawnController, olm::quillon::EngineObjectContainer& engineObjects,
    skills::PlayerSkillsController& playerSkillsController, DropController& dropController,
    RandomPointsProvider& randomPointsProvider, TargetProvider& targetProvider,
    economy::BankController& bankController, skills::PauseFlow& pauseFlow, IBattleFlow& battleFlow,
    MiniBossController& miniBossController, DamageTextMediator& damageTextMediator,
    ChapterProgressController& chapterProgressController, AttentionUIMediator& attentionUIMediator,
    skills::SkillProvider& skillProvider, services::Analytics& analytics,
    DeveloperPanel& developerPanel, economy::InventoryController& inventoryController,
    economy::TalentController& talentController, ChestController& chestController,
    RewardController& rewardController, core::GlobalTimer& globalTimer, engine::Engine& engine)
    : _playerController(playerController),
      _levelController(levelController),
      _battleHudMediator(battleHudMediator),
      _monstersController(monstersController),
      _waveSpawnController(waveSpawnController),
      _engineObjects(engineObjects),
      _playerSkillsController(playerSkillsController),
      _dropController(dropController),
      _randomPointsProvider(randomPointsProvider),
      _targetProvider(targetProvider),
      _bankController(bankController),
      _pauseFlow(pauseFlow),
      _battleFlow(battleFlow),
      _miniBossController(miniBossController),
      _damageTextMediator(damageTextMediator),
      _chapterProgressController(chapterProgressController),
      _attentionUIMediator(attentionUIMediator),
      _skillProvider(skillProvider),
      _analytics(analytics),
      _developerPanel(developerPanel),
      _inventoryController(inventoryController),
      _talentController(talentController),
      _chestController(chestController),
      _rewardController(rewardController),
      _globalTimer(globalTimer),
      _engine(engine) {}

void BattleState::Enter(Chapter* chapter) {
    // The callback below keeps this number by value. If entry 1 is left while the screen opens,
    // Exit raises the counter to 2 and a new Enter to 3, so the late callback compares 1 with 3
    // and builds nothing.
    const int entry = ++_entry;
    if (!chapter) {
        engine::Log::Error("battle: entered without a chapter");
        return;
    }
    // Without a loading screen there is no promise to continue from, so nothing is set up and
    // Update stays idle.
    if (!_engineObjects.TryGetObject(_loadingScreen)) return;
    _loadingScreen->ShowWithPromise().Then([this, entry, chapter] {
        // A battle left while its loading screen was opening is not built any more.
        if (entry != _entry) return;
        _isLoadingScreenShowed = true;
        _chapter = chapter;
        SetUpBattle();
    });
}

// The order matters: the level supplies the chest and hero spawn points, and the skills are
// initialised before the provider and the hero receive them.
void BattleState::SetUpBattle() {
    Chapter& chapter = *_chapter;
    _bankController.InitializeChapter(chapter.Gold());
    _rewardController.InitializeChapter(chapter);
    _levelController.SpawnLevel(chapter);
    _chestController.Initialize(_levelController.GetChestSpawnPoints(), _globalTimer, chapter,
                                _playerController, _dropController, _monstersController,
                                _bankController);
    _playerSkillsController.InitialazePlayerSkills(_monstersController, _playerController);
    _skillProvider.Initialize(_playerSkillsController);
    // Recomputing from equipment and talents also drops the last battle's buffs.
    _inventoryController.ApplyEquipmentStats();
    _talentController.SetPlayerStats();
    // Set before the early returns below, so a setup that stops halfway is still released by Exit.
    _isSetUp = true;
    engine::Transform* spawnPoint = _levelController.GetPlayerSpawnPoint();
    if (!spawnPoint) return;  // no level for the chapter (logged): the battle never starts
    _playerController.SpawnPlayer(*spawnPoint, &_playerSkillsController.PlayerSkills());
    // These controllers take the player controller, so they are initialised only after the hero
    // has been spawned.
    _targetProvider.Initialization(_monstersController, _playerController);
    _dropController.Initialize(_playerController, _monstersController);
    _randomPointsProvider.Initialization(_playerController);
    _miniBossController.Initialize(chapter, _monstersController);
    _damageTextMediator.Initialize();

    LobbyScene* lobby = nullptr;
    if (!_engineObjects.TryGetObject(lobby)) return;
    lobby->TurnOffScene();
    _battleHudMediator.Show();
    // Read after equipment and talents have been applied, so the bar starts from this battle's
    // maximum health.
    _battleHudMediator.InitializePlayerHealthBar(_playerController.GetPlayerMaxHealth());
    Subscribe();
}

void BattleState::Update() {
    if (!_isReadyToPlay) {
        // Both conditions are needed: the flag tells that this entry's setup has been reached, the
        // level check that its scene is ready. The frame that starts the battle moves nobody;
        // movement begins with the next one.
        if (_isLoadingScreenShowed && _levelController.IsLevelSpawnedAndReady()) StartBattle();
        return;
    }
    // Waiting pauses are delivered before anyone moves in this frame.
    DeliverWaitingPauses();
    _playerController.MovePlayer();
    _monstersController.ActivateMonsters();
}

void BattleState::DeliverWaitingPauses() {
    _pauseFlow.DeliverWaiting();
}

void BattleState::StartBattle() {
    if (_loadingScreen) _loadingScreen->Hide();
    _isLoadingScreenShowed = false;
    // Switches Update to its play branch, so StartBattle runs once per entry.
    _isReadyToPlay = true;
    // An endless chapter sends no start event.
    if (!_chapter->IsEndless)
        _analytics.SendEvent_Chapter(std::to_string(_chapter->ChapterNumber), "Start");
    _pauseFlow.Started();
    // The waves are entered first even when the boss is wanted at once. This call is the one that
    // hands over the chapter; after a boss that was not the last, the flow returns to the waves
    // without passing it again.
    _battleFlow.WavesBegin(_chapter);
    if (_developerPanel.BossAtStart()) _battleFlow.BossWave();
    // The tutorial is optional, and it is due only while its step is still 0.
    if (_tutorial && _tutorial->TutorialStep() == 0) _pauseFlow.TutorialDue();
}

// Each handler is removed before it is added, so a repeated call never makes one event fire twice.
// A handler added here also needs its line in Unsubscribe.
void BattleState::Subscribe() {
    _battleHudMediator.OnPauseClicked.Remove<&BattleState::PauseClicked>(this);
    _battleHudMediator.OnPauseClicked.Add<&BattleState::PauseClicked>(this);
    _playerController.OnBattleLevelUp.Remove<&BattleState::BattleLevelUp>(this);
    _playerController.OnBattleLevelUp.Add<&BattleState::BattleLevelUp>(this);
    _playerController.OnPlayerDeath.Remove<&BattleState::PlayerDeath>(this);
    _playerController.OnPlayerDeath.Add<&BattleState::PlayerDeath>(this);
    _waveSpawnController.OnAttention.Remove<&BattleState::Attention>(this);
    _waveSpawnController.OnAttention.Add<&BattleState::Attention>(this);
    _waveSpawnController.OnBossWave.Remove<&BattleState::BossWave>(this);
    _waveSpawnController.OnBossWave.Add<&BattleState::BossWave>(this);
    _chestController.OnChestOpened.Remove<&BattleState::ChestOpened>(this);
    _chestController.OnChestOpened.Add<&BattleState::ChestOpened>(this);
}

// Exit calls this even if the setup never got as far as Subscribe.
void BattleState::Unsubscribe() {
    _battleHudMediator.OnPauseClicked.Remove<&BattleState::PauseClicked>(this);
    _playerController.OnBattleLevelUp.Remove<&BattleState::BattleLevelUp>(this);
    _playerController.OnPlayerDeath.Remove<&BattleState::PlayerDeath>(this);
    _waveSpawnController.OnAttention.Remove<&BattleState::Attention>(this);
    _waveSpawnController.OnBossWave.Remove<&BattleState::BossWave>(this);
    _chestController.OnChestOpened.Remove<&BattleState::ChestOpened>(this);
}

void BattleState::PauseClicked() {
    _pauseFlow.PausePressed();
}

void BattleState::BattleLevelUp(int /*level*/) {
    _pauseFlow.LevelUp();
}

void BattleState::PlayerDeath() {
    _battleHudMediator.StopTimer();
    // The wave is recorded before HeroDied, which moves the core machine on to the result. Leaving
    // this state runs Exit, and that quits the wave spawner the number is read from.
    _chapterProgressController.ChapterComplete(*_chapter, _waveSpawnController.GetCurrentWave());
    _battleFlow.HeroDied();
}

void BattleState::Attention(bool isBoss) {
    _attentionUIMediator.Show();
    _attentionUIMediator.SetAttentionInfo(isBoss);
    // Restarts the countdown for a new warning. With warnings at 0 and 3 seconds, the first call
    // would hide the second after 1 second; once it is killed, the second stays until 7.
    _attentionHide.Kill();
    // The delayed call captures the mediator alone and not this state.
    AttentionUIMediator& attention = _attentionUIMediator;
    _attentionHide =
        _engine.GetTweens().DelayedCall(AttentionSeconds, [&attention] { attention.Hide(); });
}

void BattleState::BossWave() {
    _battleFlow.BossWave();
}

void BattleState::ChestOpened(IChest& chest) {
    _pauseFlow.ChestOpened(chest);
}

// _chapter is left set, so CurrentChapter still returns the last battle's chapter afterwards.
void BattleState::Exit() {
    // Makes a loading screen callback that is still pending out of date.
    ++_entry;
    _pauseFlow.Clear();
    _isReadyToPlay = false;
    Unsubscribe();
    // A hide left over from this battle would otherwise cut short a warning in the next one.
    _attentionHide.Kill();
    // True only when the battle is left between its setup and its start, since StartBattle has
    // already hidden the screen otherwise.
    if (_isLoadingScreenShowed && _loadingScreen) _loadingScreen->Hide();
    _isLoadingScreenShowed = false;
    // Skipped when the entry failed or was left before its setup, as these controllers were then
    // never initialised for it.
    if (_isSetUp) {
        _waveSpawnController.QuitBattle();
        _dropController.QuitBattle();
        _playerController.QuitBattle();
        _playerSkillsController.QuitBattle();
        _chestController.QuitBattle();
        _levelController.QuitBattle();
        _isSetUp = false;
    }
    // The inner machines go last, after the controllers have quit: Ended disposes the battle
    // machine and the next line the pause machine, so neither carries a state over into the next
    // battle.
    _battleFlow.Ended();
    _pauseFlow.Machine().Dispose();
}

}  // namespace battle
