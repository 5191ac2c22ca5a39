/*
 * Keeps the payout window open while this state is active. The payment belongs to
 * ShowPatrolTakeWindow, so entering the state again pays again, while the claim click only leads
 * back to EmptyPatrolState.
 */
#include "meta_screens/patrol/TakePatrolState.h"

#include "meta_screens/patrol/EmptyPatrolState.h"
#include "meta_screens/patrol/PatrolMediator.h"

namespace meta_screens {

TakePatrolState::TakePatrolState(PatrolMediator& patrolMediator,
                                 PatrolStateMachine& patrolStateMachine)
    : _patrolMediator(patrolMediator), _patrolStateMachine(patrolStateMachine) {}

TakePatrolState::~TakePatrolState() {
    _patrolMediator.OnClaimClicked_Mediator.Remove<&TakePatrolState::Claimed>(this);
}

void TakePatrolState::Enter() {
    _patrolMediator.ShowPatrolTakeWindow();
    // Keeps a single registration if Enter runs twice.
    _patrolMediator.OnClaimClicked_Mediator.Remove<&TakePatrolState::Claimed>(this);
    _patrolMediator.OnClaimClicked_Mediator.Add<&TakePatrolState::Claimed>(this);
}

void TakePatrolState::Exit() {
    // Removed before hiding, so a late click cannot request another transition.
    _patrolMediator.OnClaimClicked_Mediator.Remove<&TakePatrolState::Claimed>(this);
    _patrolMediator.HidePatrolTakeWindow();
}

void TakePatrolState::Claimed() {
    _patrolStateMachine.Enter<EmptyPatrolState>();
}

}  // namespace meta_screens
