#pragma once
// The game runs. Entered after every interruption; resumes only what the interruption paused.
#include "container/Inject.h"
#include "play/pause/PauseStateMachine.h"
#include "states/IState.h"

namespace battle {
class IHero;
}
namespace core {
class GlobalTimer;
}

namespace skills {

class PlayPauseState final : public IPauseState, public olm::states::IState {
  public:
    QUILLON_INJECT(PlayPauseState, battle::IHero& hero, core::GlobalTimer& globalTimer)
        : _hero(hero), _globalTimer(globalTimer) {}

    // With the timer paused (a level-up, chest or tutorial): unpause, continue every skill
    // and report the choice done, which may raise the next level-up at once.
    void Enter() override;
    void Exit() override {}

  private:
    battle::IHero& _hero;
    core::GlobalTimer& _globalTimer;
};

}  // namespace skills
