#pragma once
// One battle of a chapter: builds it behind the loading screen, starts play once the level is
// ready, moves the hero and the monsters every frame, routes the battle's events to the pause
// and battle machines and to the end of battle, and tears everything down on exit.
#include "container/Inject.h"
#include "engine/tween/TweenHandle.h"
#include "states/CoreStateMachine.h"
#include "states/IPayloadedState.h"
#include "states/IUpdatable.h"

namespace core {
class GlobalTimer;
class LoadingScreen;
}  // namespace core
namespace economy {
class BankController;
class InventoryController;
class TalentController;
}  // namespace economy
namespace engine {
class Engine;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace services {
class Analytics;
}
namespace skills {
class IBattleTutorial;
class PauseFlow;
class PlayerSkillsController;
class SkillProvider;
}  // namespace skills

namespace battle {

class AttentionUIMediator;
class BattleHudMediator;
class IBattleFlow;
class ChestController;
class IChest;
class RewardController;
class Chapter;
class ChapterProgressController;
class DamageTextMediator;
class DeveloperPanel;
class DropController;
class LevelController;
class MiniBossController;
class MonstersController;
class PlayerController;
class RandomPointsProvider;
class TargetProvider;
class WaveSpawnController;

class BattleState final : public olm::states::ICoreState,
                          public olm::states::IPayloadedState<Chapter*>,
                          public olm::states::IUpdatable {
  public:
    static constexpr float AttentionSeconds = 4.0f;

    QUILLON_INJECT(BattleState, PlayerController& playerController,
                   LevelController& levelController, BattleHudMediator& battleHudMediator,
                   MonstersController& monstersController, WaveSpawnController& waveSpawnController,
                   olm::quillon::EngineObjectContainer& engineObjects,
                   skills::PlayerSkillsController& playerSkillsController,
                   DropController& dropController, RandomPointsProvider& randomPointsProvider,
                   TargetProvider& targetProvider, economy::BankController& bankController,
                   skills::PauseFlow& pauseFlow, IBattleFlow& battleFlow,
                   MiniBossController& miniBossController, DamageTextMediator& damageTextMediator,
                   ChapterProgressController& chapterProgressController,
                   AttentionUIMediator& attentionUIMediator, skills::SkillProvider& skillProvider,
                   services::Analytics& analytics, DeveloperPanel& developerPanel,
                   economy::InventoryController& inventoryController,
                   economy::TalentController& talentController, ChestController& chestController,
                   RewardController& rewardController, core::GlobalTimer& globalTimer,
                   engine::Engine& engine);

    // The tutorial manager, once it exists; without one no battle shows the tutorial.
    void SetTutorial(skills::IBattleTutorial* tutorial) { _tutorial = tutorial; }

    void Enter(Chapter* chapter) override;
    void Update() override;
    void Exit() override;

    bool IsReadyToPlay() const { return _isReadyToPlay; }
    bool IsLoadingScreenShowed() const { return _isLoadingScreenShowed; }
    Chapter* CurrentChapter() const { return _chapter; }

  private:
    void SetUpBattle();
    void StartBattle();
    void Subscribe();
    void Unsubscribe();

    void PauseClicked();
    void BattleLevelUp(int level);
    void PlayerDeath();
    void Attention(bool isBoss);
    void BossWave();
    void ChestOpened(IChest& chest);
    // A level-up or an opened chest that arrives while another pause holds the game waits
    // for play, so one window never covers another with no state behind it.
    void DeliverWaitingPauses();

    PlayerController& _playerController;
    LevelController& _levelController;
    BattleHudMediator& _battleHudMediator;
    MonstersController& _monstersController;
    WaveSpawnController& _waveSpawnController;
    olm::quillon::EngineObjectContainer& _engineObjects;
    skills::PlayerSkillsController& _playerSkillsController;
    DropController& _dropController;
    RandomPointsProvider& _randomPointsProvider;
    TargetProvider& _targetProvider;
    economy::BankController& _bankController;
    skills::PauseFlow& _pauseFlow;
    IBattleFlow& _battleFlow;
    MiniBossController& _miniBossController;
    DamageTextMediator& _damageTextMediator;
    ChapterProgressController& _chapterProgressController;
    AttentionUIMediator& _attentionUIMediator;
    skills::SkillProvider& _skillProvider;
    services::Analytics& _analytics;
    DeveloperPanel& _developerPanel;
    economy::InventoryController& _inventoryController;
    economy::TalentController& _talentController;
    ChestController& _chestController;
    RewardController& _rewardController;
    core::GlobalTimer& _globalTimer;
    engine::Engine& _engine;
    engine::TweenerHandle _attentionHide;
    skills::IBattleTutorial* _tutorial = nullptr;

    Chapter* _chapter = nullptr;
    core::LoadingScreen* _loadingScreen = nullptr;
    bool _isReadyToPlay = false;
    bool _isLoadingScreenShowed = false;
    bool _isSetUp = false;  // the battle's objects exist and must be released on exit
    int _entry = 0;         // bumped per entry, so a late loading screen finds its own battle
};

}  // namespace battle
