#pragma once
// The pause button: the game clock stops and the pause menu offers continue or home. Skills
// are not paused (nothing ticks while the clock stands), so continuing resumes nothing.
#include "container/Inject.h"
#include "play/pause/PauseStateMachine.h"
#include "play/states/IGameFlow.h"
#include "states/IState.h"

namespace core {
class GlobalTimer;
}
namespace engine {
class Engine;
}

namespace skills {

class PauseMediator;
class PlayerSkillsController;

class ButtonPauseState final : public IPauseState, public olm::states::IState {
  public:
    QUILLON_INJECT(ButtonPauseState, PauseMediator& pauseMediator,
                   PauseStateMachine& pauseStateMachine, battle::IGameFlow& gameFlow,
                   PlayerSkillsController& playerSkillsController, core::GlobalTimer& globalTimer,
                   engine::Engine& engine)
        : _pauseMediator(pauseMediator),
          _pauseStateMachine(pauseStateMachine),
          _gameFlow(gameFlow),
          _playerSkillsController(playerSkillsController),
          _globalTimer(globalTimer),
          _engine(engine) {}

    void Enter() override;
    void Exit() override;

  private:
    void ContinueClicked();
    // Leaves the battle without reward or progress.
    void HomeClicked();

    PauseMediator& _pauseMediator;
    PauseStateMachine& _pauseStateMachine;
    battle::IGameFlow& _gameFlow;
    PlayerSkillsController& _playerSkillsController;
    core::GlobalTimer& _globalTimer;
    engine::Engine& _engine;
};

}  // namespace skills
