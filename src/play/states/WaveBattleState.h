#pragma once
// Monsters come in waves. The first entry of a battle starts spawning, the battle chests and
// the hero's skills; an entry after a boss resumes spawning two real seconds later.
#include "container/Inject.h"
#include "engine/tween/TweenHandle.h"
#include "play/states/BattleStateMachine.h"
#include "states/IPayloadedState.h"
#include "states/IState.h"

namespace engine {
class Engine;
}

namespace battle {

class BattleHudMediator;
class Chapter;
class ChestController;
class PlayerController;
class WaveSpawnController;

class WaveBattleState final : public IBattleState,
                              public olm::states::IState,
                              public olm::states::IPayloadedState<Chapter*> {
  public:
    static constexpr float ResumeDelay = 2.0f;  // real seconds after a boss's death

    QUILLON_INJECT(WaveBattleState, WaveSpawnController& waveSpawnController,
                   ChestController& chestController, PlayerController& playerController,
                   BattleHudMediator& battleHudMediator, engine::Engine& engine)
        : _waveSpawnController(waveSpawnController),
          _chestController(chestController),
          _playerController(playerController),
          _battleHudMediator(battleHudMediator),
          _engine(engine) {}

    void Enter(Chapter* chapter) override;
    void Enter() override;
    void Exit() override;

    // A resume is waiting for its delay.
    bool IsResumePending() const;

  private:
    void Resume();

    WaveSpawnController& _waveSpawnController;
    ChestController& _chestController;
    PlayerController& _playerController;
    BattleHudMediator& _battleHudMediator;
    engine::Engine& _engine;
    engine::TweenerHandle _resume;
};

}  // namespace battle
