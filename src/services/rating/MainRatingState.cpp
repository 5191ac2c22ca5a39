/*
 * Entering shows the table and listens for its close click; leaving stops listening before the
 * window is hidden.
 */
#include "services/rating/MainRatingState.h"

#include "services/rating/EmptyRatingState.h"
#include "services/rating/RaitingMediator.h"

namespace services {

void MainRatingState::Enter() {
    _raitingMediator.Show();
    // Removing first keeps a single subscription, so a repeated Enter cannot double the reaction
    // to one click.
    _raitingMediator.OnCloseClicked.Remove<&MainRatingState::CloseClicked>(this);
    _raitingMediator.OnCloseClicked.Add<&MainRatingState::CloseClicked>(this);
}

void MainRatingState::Exit() {
    _raitingMediator.OnCloseClicked.Remove<&MainRatingState::CloseClicked>(this);
    _raitingMediator.Hide();
}

void MainRatingState::CloseClicked() {
    _ratingStateMachine.Enter<EmptyRatingState>();
}

}  // namespace services
