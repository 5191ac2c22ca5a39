#pragma once
// The profile window is open; its close button returns the machine to the closed state.
#include "container/Inject.h"
#include "services/profile/PlayerInfoStateMachine.h"
#include "states/IState.h"

namespace services {

class PlayerInformationMediator;

class MainPlayerInfoState final : public IPlayerInfoState, public olm::states::IState {
  public:
    QUILLON_INJECT(MainPlayerInfoState, PlayerInformationMediator& playerInformationMediator,
                   PlayerInfoStateMachine& playerInfoStateMachine)
        : _playerInformationMediator(playerInformationMediator),
          _playerInfoStateMachine(playerInfoStateMachine) {}

    void Enter() override;
    void Exit() override;

  private:
    void CloseClicked();

    PlayerInformationMediator& _playerInformationMediator;
    PlayerInfoStateMachine& _playerInfoStateMachine;
};

}  // namespace services
