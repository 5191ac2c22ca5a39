#pragma once
// The game runs. Entered after every interruption; resumes only what the interruption paused.
#include "container/Inject.h"
#include "play/pause/PauseStateMachine.h"
#include "states/IState.h"

namespace battle {
class PlayerController;
}
namespace core {
class GlobalTimer;
}

namespace skills {

class PlayPauseState final : public IPauseState, public olm::states::IState {
  public:
    QUILLON_INJECT(PlayPauseState, battle::PlayerController& playerController,
                   core::GlobalTimer& globalTimer)
        : _playerController(playerController), _globalTimer(globalTimer) {}

    // With the timer paused (a level-up, chest or tutorial): unpause, continue every skill
    // and report the choice done, which may raise the next level-up at once.
    void Enter() override;
    void Exit() override {}

  private:
    battle::PlayerController& _playerController;
    core::GlobalTimer& _globalTimer;
};

}  // namespace skills
