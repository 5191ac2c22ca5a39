#pragma once
// A boss or mini-boss chest was opened: the game stops while its reward window shows the
// skills won; closing the window resumes play and every skill.
#include "container/Inject.h"
#include "play/pause/PauseStateMachine.h"
#include "states/IPayloadedState.h"

namespace battle {
class ChestRewardMediator;
class IChest;
}  // namespace battle
namespace core {
class GlobalTimer;
}
namespace engine {
class Engine;
}

namespace skills {

class ChestRewardPauseState final : public IPauseState,
                                    public olm::states::IPayloadedState<battle::IChest*> {
  public:
    QUILLON_INJECT(ChestRewardPauseState, battle::ChestRewardMediator& chestRewardMediator,
                   core::GlobalTimer& globalTimer, PauseStateMachine& pauseStateMachine,
                   engine::Engine& engine)
        : _chestRewardMediator(chestRewardMediator),
          _globalTimer(globalTimer),
          _pauseStateMachine(pauseStateMachine),
          _engine(engine) {}

    void Enter(battle::IChest* chest) override;
    void Exit() override;

    battle::IChest* CurrentChest() const { return _currentChest; }

  private:
    void ChestOpened();
    void CloseClicked();

    battle::ChestRewardMediator& _chestRewardMediator;
    core::GlobalTimer& _globalTimer;
    PauseStateMachine& _pauseStateMachine;
    engine::Engine& _engine;
    battle::IChest* _currentChest = nullptr;
};

}  // namespace skills
