/*
 * Saves pending changes on late ticks, except while the core game state is active and its reward
 * state is not.
 */
#include "flow/SaveTriggers.h"

#include "flow/CoreGameState.h"
#include "play/states/RewardCoreState.h"
#include "save/SaveSystem.h"

namespace flow {

void SaveTriggers::LateTick() {
    if (_saveSystem.HasUnsavedChanges() && !InRunningBattle()) _saveSystem.Save();
}

bool SaveTriggers::InRunningBattle() const {
    return _gameStateMachine.IsActiveState<CoreGameState>() &&
           !_coreStateMachine.IsActiveState<battle::RewardCoreState>();
}

}  // namespace flow
