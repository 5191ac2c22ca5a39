#pragma once
// The patrol payout window is open: it pays on entry, and its claim button returns the screen
// to EmptyPatrolState.
#include "container/Inject.h"
#include "meta_screens/patrol/PatrolStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class PatrolMediator;

class TakePatrolState final : public IPatrolState, public olm::states::IState {
  public:
    QUILLON_INJECT(TakePatrolState, PatrolMediator& patrolMediator,
                   PatrolStateMachine& patrolStateMachine);
    ~TakePatrolState() override;
    TakePatrolState(const TakePatrolState&) = delete;
    TakePatrolState& operator=(const TakePatrolState&) = delete;

    void Enter() override;
    void Exit() override;

  private:
    void Claimed();

    PatrolMediator& _patrolMediator;
    PatrolStateMachine& _patrolStateMachine;
};

}  // namespace meta_screens
