/*
 * Entering shows the profile window through the mediator and listens for its close click, which
 * sends the state machine to EmptyPlayerInfoState; leaving undoes both.
 */
#include "services/profile/MainPlayerInfoState.h"

#include "services/profile/EmptyPlayerInfoState.h"
#include "services/profile/PlayerInformationMediator.h"

namespace services {

void MainPlayerInfoState::Enter() {
    _playerInformationMediator.Show();
    // Removing first keeps a repeated Enter from adding the handler twice.
    _playerInformationMediator.OnCloseClicked.Remove<&MainPlayerInfoState::CloseClicked>(this);
    _playerInformationMediator.OnCloseClicked.Add<&MainPlayerInfoState::CloseClicked>(this);
}

void MainPlayerInfoState::Exit() {
    _playerInformationMediator.OnCloseClicked.Remove<&MainPlayerInfoState::CloseClicked>(this);
    _playerInformationMediator.Hide();
}

void MainPlayerInfoState::CloseClicked() {
    _playerInfoStateMachine.Enter<EmptyPlayerInfoState>();
}

}  // namespace services
