#pragma once
// A boss fight: the waves stop, an arena rises ahead of the hero and two real seconds later the
// chapter's next boss appears in it. Its death resumes the waves, or after the chapter's last
// boss ends the battle in victory.
#include "container/Inject.h"
#include "engine/scene/Handle.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/IBattleFlow.h"
#include "states/IState.h"

namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class BattleHudMediator;
class BossCageView;
class BossController;
class ChapterProgressController;
class LevelController;
class MonsterSpawnConfig;
class MonstersController;
class PlayerController;
class WaveSpawnController;

class BossBattleState final : public IBattleState, public olm::states::IState {
  public:
    QUILLON_INJECT(BossBattleState, WaveSpawnController& waveSpawnController,
                   MonstersController& monstersController, BossController& bossController,
                   LevelController& levelController, PlayerController& playerController,
                   BattleHudMediator& battleHudMediator, IBattleFlow& battleFlow,
                   ChapterProgressController& chapterProgressController,
                   olm::quillon::EngineObjectContainer& engineObjects)
        : _waveSpawnController(waveSpawnController),
          _monstersController(monstersController),
          _bossController(bossController),
          _levelController(levelController),
          _playerController(playerController),
          _battleHudMediator(battleHudMediator),
          _battleFlow(battleFlow),
          _chapterProgressController(chapterProgressController),
          _engineObjects(engineObjects) {}

    void Enter() override;
    void Exit() override;

    MonsterSpawnConfig* CurrentBossConfig() const { return _currentBossConfig; }
    BossCageView* Cage() const { return _cage.Get(); }

  private:
    void Subscribe();
    void Unsubscribe();
    void BossSpawned(int health);
    void BossHealthUpdated(int health);
    // The boss died: clear the field, then victory or the waves again.
    void BossDeath();
    // Fades to boss or normal music when the scene has an audio controller.
    void ChangeMusic(bool boss);

    WaveSpawnController& _waveSpawnController;
    MonstersController& _monstersController;
    BossController& _bossController;
    LevelController& _levelController;
    PlayerController& _playerController;
    BattleHudMediator& _battleHudMediator;
    IBattleFlow& _battleFlow;
    ChapterProgressController& _chapterProgressController;
    olm::quillon::EngineObjectContainer& _engineObjects;
    bool _bossMusic = false;
    MonsterSpawnConfig* _currentBossConfig = nullptr;
    engine::Handle<BossCageView> _cage;
};

}  // namespace battle
