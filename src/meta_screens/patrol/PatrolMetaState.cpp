/*
 * Runs the patrol screen as one lobby state, with a nested machine for the payout window. The
 * mediator's events drive it: closing asks the lobby for the camp screen, and an accepted claim
 * enters TakePatrolState. The checks on a claim are already done when its event arrives.
 */
#include "meta_screens/patrol/PatrolMetaState.h"

#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/patrol/EmptyPatrolState.h"
#include "meta_screens/patrol/PatrolMediator.h"
#include "meta_screens/patrol/PatrolStateMachine.h"
#include "meta_screens/patrol/TakePatrolState.h"

namespace meta_screens {

PatrolMetaState::PatrolMetaState(MetaStateMachine& metaStateMachine, PatrolMediator& patrolMediator,
                                 PatrolStateMachine& patrolStateMachine)
    : _metaStateMachine(metaStateMachine),
      _patrolMediator(patrolMediator),
      _patrolStateMachine(patrolStateMachine) {}

PatrolMetaState::~PatrolMetaState() {
    // The mediator's events hold pointers to this object, so they must be removed before it goes,
    // and the mediator must still exist then.
    Unsubscribe();
}

void PatrolMetaState::Enter() {
    _patrolMediator.ShowMainWindow();
    _patrolStateMachine.Enter<EmptyPatrolState>();
    // Subscribed last, so no claim can enter TakePatrolState before EmptyPatrolState is set.
    Subscribe();
}

void PatrolMetaState::Exit() {
    Unsubscribe();
    _patrolMediator.HideMainWindow();
    _patrolStateMachine.Dispose();
}

void PatrolMetaState::Subscribe() {
    Unsubscribe();
    _patrolMediator.OnCloseClicked_Mediator.Add<&PatrolMetaState::CloseClicked>(this);
    _patrolMediator.OnTakeClicked_Mediator.Add<&PatrolMetaState::TakeClicked>(this);
}

void PatrolMetaState::Unsubscribe() {
    _patrolMediator.OnCloseClicked_Mediator.Remove<&PatrolMetaState::CloseClicked>(this);
    _patrolMediator.OnTakeClicked_Mediator.Remove<&PatrolMetaState::TakeClicked>(this);
}

void PatrolMetaState::CloseClicked() {
    _metaStateMachine.Open(LobbyScreen::Camp);
}

void PatrolMetaState::TakeClicked() {
    _patrolStateMachine.Enter<TakePatrolState>();
}

}  // namespace meta_screens
