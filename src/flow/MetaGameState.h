#pragma once
// The lobby: the main screen, the panel above it and the meta sub-machines. Entered again
// after every battle, so entering rebuilds the lobby.
#include "container/EngineObjectContainer.h"
#include "container/Inject.h"
#include "states/GameStateMachine.h"
#include "states/IState.h"

namespace flow {

class MetaGameState final : public olm::states::IGameState, public olm::states::IState {
  public:
    QUILLON_INJECT(MetaGameState, olm::quillon::EngineObjectContainer& engineObjects)
        : _engineObjects(engineObjects) {}

    void Enter() override;
    void Exit() override;
    int EnterCount() const { return _enterCount; }

  private:
    olm::quillon::EngineObjectContainer& _engineObjects;
    int _enterCount = 0;
};

}  // namespace flow
