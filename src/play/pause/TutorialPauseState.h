#pragma once
// The battle tutorial: the game stops behind a one-button window; the button advances the
// tutorial and resumes play.
#include "container/Inject.h"
#include "play/pause/PauseStateMachine.h"
#include "states/IState.h"

namespace battle {
class IHero;
}
namespace core {
class GlobalTimer;
}
namespace engine {
class Engine;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace skills {

class BattleTutorialWindow;
class IBattleTutorial;

class TutorialPauseState final : public IPauseState, public olm::states::IState {
  public:
    QUILLON_INJECT(TutorialPauseState, core::GlobalTimer& globalTimer, battle::IHero& hero,
                   olm::quillon::EngineObjectContainer& uiContainer,
                   PauseStateMachine& pauseStateMachine, engine::Engine& engine)
        : _globalTimer(globalTimer),
          _hero(hero),
          _uiContainer(uiContainer),
          _pauseStateMachine(pauseStateMachine),
          _engine(engine) {}

    // The tutorial manager, once it exists; without one the button only resumes play.
    void SetTutorial(IBattleTutorial* tutorial) { _tutorial = tutorial; }

    void Enter() override;
    void Exit() override;

  private:
    void ButtonClicked();

    core::GlobalTimer& _globalTimer;
    battle::IHero& _hero;
    olm::quillon::EngineObjectContainer& _uiContainer;
    PauseStateMachine& _pauseStateMachine;
    engine::Engine& _engine;
    IBattleTutorial* _tutorial = nullptr;
    BattleTutorialWindow* _battleTutorialWindow = nullptr;
};

}  // namespace skills
