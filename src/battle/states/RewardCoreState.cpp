/*
 * Settles a finished battle and holds the result window open until its button is pressed. Entry
 * pays first and then fills the window, the click leads to the lobby state, and Exit hides the
 * window.
 */
#include "battle/states/RewardCoreState.h"

#include "battle/progress/ChapterProgressController.h"
#include "battle/rewards/CompleteWindowMediator.h"
#include "battle/rewards/RewardController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "flow/MetaGameState.h"

namespace battle {

void RewardCoreState::Enter(bool isWin) {
    _isWin = isWin;
    // Paid before the window is filled, because the window is handed this same reward controller.
    _rewardController.RecieveBattleReward(isWin);
    // The spawner still knows the battle's chapter: the next battle sets it anew.
    _chapter = _waveSpawnController.GetCurrentChapter();
    _completeWindowMediator.Show();
    _completeWindowMediator.SetCompleteWindowInfo(isWin, _rewardController, _monstersController,
                                                  _chapterProgressController);
    _completeWindowMediator.OnOkClicked.Remove<&RewardCoreState::OkClicked>(this);
    _completeWindowMediator.OnOkClicked.Add<&RewardCoreState::OkClicked>(this);
}

void RewardCoreState::OkClicked() {
    _gameStateMachine.Enter<flow::MetaGameState>();
}

void RewardCoreState::Exit() {
    // Dropped here so a click after the exit cannot enter the lobby again.
    _completeWindowMediator.OnOkClicked.Remove<&RewardCoreState::OkClicked>(this);
    _completeWindowMediator.Hide();
}

}  // namespace battle
