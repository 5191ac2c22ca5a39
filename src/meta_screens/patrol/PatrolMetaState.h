#pragma once
// The lobby shows the patrol screen: its close button returns to the main screen, a claim
// opens the payout window through the patrol machine. Leaving hides both windows.
#include "container/Inject.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class PatrolMediator;
class PatrolStateMachine;

class PatrolMetaState final : public IMetaState, public olm::states::IState {
  public:
    QUILLON_INJECT(PatrolMetaState, MetaStateMachine& metaStateMachine,
                   PatrolMediator& patrolMediator, PatrolStateMachine& patrolStateMachine);
    ~PatrolMetaState() override;
    PatrolMetaState(const PatrolMetaState&) = delete;
    PatrolMetaState& operator=(const PatrolMetaState&) = delete;

    void Enter() override;
    void Exit() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void CloseClicked();
    void TakeClicked();

    MetaStateMachine& _metaStateMachine;
    PatrolMediator& _patrolMediator;
    PatrolStateMachine& _patrolStateMachine;
};

}  // namespace meta_screens
