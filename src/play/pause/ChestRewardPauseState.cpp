/*
 * Holds the game at time scale 0 while the chest window is open. Enter keeps the chest, opening it
 * shows the reward for its type, and closing ends the pause through the state machine.
 */
#include "play/pause/ChestRewardPauseState.h"

#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "play/chests/ChestRewardMediator.h"
#include "play/chests/IChest.h"
#include "play/pause/PlayPauseState.h"

namespace skills {

void ChestRewardPauseState::Enter(battle::IChest* chest) {
    _globalTimer.Pause();
    _currentChest = chest;
    _chestRewardMediator.Show();
    // Remove before Add, so a repeated Enter does not show the reward twice.
    _chestRewardMediator.OnChestOpened.Remove<&ChestRewardPauseState::ChestOpened>(this);
    _chestRewardMediator.OnChestOpened.Add<&ChestRewardPauseState::ChestOpened>(this);
    _chestRewardMediator.OnCloseClicked.Remove<&ChestRewardPauseState::CloseClicked>(this);
    _chestRewardMediator.OnCloseClicked.Add<&ChestRewardPauseState::CloseClicked>(this);
    _engine.GetTime().SetTimeScale(0.0f);
}

void ChestRewardPauseState::ChestOpened() {
    // Without a chest the window still opens and closes, but no reward is shown.
    if (_currentChest) _chestRewardMediator.ShowBossChestReward(_currentChest->GetChestType());
}

void ChestRewardPauseState::CloseClicked() {
    _pauseStateMachine.Done();
}

void ChestRewardPauseState::Exit() {
    _chestRewardMediator.OnChestOpened.Remove<&ChestRewardPauseState::ChestOpened>(this);
    _chestRewardMediator.OnCloseClicked.Remove<&ChestRewardPauseState::CloseClicked>(this);
    _chestRewardMediator.Hide();
    // The chest is only borrowed, so the pointer is dropped once the window is hidden.
    _currentChest = nullptr;
    _engine.GetTime().SetTimeScale(1.0f);
}

}  // namespace skills
