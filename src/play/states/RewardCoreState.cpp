/*
 * Pays the battle's reward, fills the result window from it and waits for OK, which asks the game
 * flow to leave the battle; Exit then detaches and hides the window.
 */
#include "play/states/RewardCoreState.h"

#include "battle/progress/ChapterProgressController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "play/rewards/CompleteWindowMediator.h"
#include "play/rewards/RewardController.h"

namespace battle {

void RewardCoreState::Enter(bool isWin) {
    _isWin = isWin;
    // Must precede SetCompleteWindowInfo, which is handed the same reward controller to show.
    _rewardController.RecieveBattleReward(isWin);
    // The spawner still knows the battle's chapter: the next battle sets it anew.
    _chapter = _waveSpawnController.GetCurrentChapter();
    _completeWindowMediator.Show();
    _completeWindowMediator.SetCompleteWindowInfo(isWin, _rewardController, _monstersController,
                                                  _chapterProgressController);
    // Removing first keeps a single handler, so one click reports BattleLeft once.
    _completeWindowMediator.OnOkClicked.Remove<&RewardCoreState::OkClicked>(this);
    _completeWindowMediator.OnOkClicked.Add<&RewardCoreState::OkClicked>(this);
}

void RewardCoreState::OkClicked() {
    _gameFlow.BattleLeft();
}

void RewardCoreState::Exit() {
    _completeWindowMediator.OnOkClicked.Remove<&RewardCoreState::OkClicked>(this);
    _completeWindowMediator.Hide();
}

}  // namespace battle
