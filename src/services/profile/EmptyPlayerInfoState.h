#pragma once
// The profile window is closed; nothing happens on entry or exit.
#include "services/profile/PlayerInfoStateMachine.h"
#include "states/IState.h"

namespace services {

class EmptyPlayerInfoState final : public IPlayerInfoState, public olm::states::IState {
  public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace services
