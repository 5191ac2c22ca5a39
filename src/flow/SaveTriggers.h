#pragma once
// Writes the save at the end of any frame that changed it outside a running battle: purchases,
// claims, spending and the battle's reward (paid as the result window opens) reach the device
// before the player can close the game. A running battle keeps to the once-a-second save.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"

namespace save {
class SaveSystem;
}

namespace flow {

class SaveTriggers final : public olm::quillon::ILateTickable {
  public:
    QUILLON_INJECT(SaveTriggers, save::SaveSystem& saveSystem,
                   olm::states::GameStateMachine& gameStateMachine,
                   olm::states::CoreStateMachine& coreStateMachine)
        : _saveSystem(saveSystem),
          _gameStateMachine(gameStateMachine),
          _coreStateMachine(coreStateMachine) {}

    void LateTick() override;
    bool InRunningBattle() const;

  private:
    save::SaveSystem& _saveSystem;
    olm::states::GameStateMachine& _gameStateMachine;
    olm::states::CoreStateMachine& _coreStateMachine;
};

}  // namespace flow
