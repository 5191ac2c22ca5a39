#include "flow/CoreGameState.h"

#include "play/states/BattleState.h"

namespace flow {

void CoreGameState::Enter(battle::Chapter* chapter) {
    _chapter = chapter;
    _coreStateMachine.Enter<battle::BattleState, battle::Chapter*>(chapter);
}

void CoreGameState::Exit() {
    _coreStateMachine.Dispose();
}

}  // namespace flow
