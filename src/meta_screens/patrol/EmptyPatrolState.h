#pragma once
// The patrol screen with no payout window open.
#include "container/Inject.h"
#include "meta_screens/patrol/PatrolStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class EmptyPatrolState final : public IPatrolState, public olm::states::IState {
  public:
    QUILLON_INJECT(EmptyPatrolState) {}

    void Enter() override {}
    void Exit() override {}
};

}  // namespace meta_screens
