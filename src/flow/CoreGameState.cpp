/*
 * Begins the battle for the entered chapter and, on leaving, disposes the core state machine.
 */
#include "flow/CoreGameState.h"

#include "play/states/BattleFlow.h"

namespace flow {

void CoreGameState::Enter(battle::Chapter* chapter) {
    _chapter = chapter;
    _battleFlow.Begin(chapter);
}

// _chapter is kept, so CurrentChapter still returns the last chapter entered.
void CoreGameState::Exit() {
    _coreStateMachine.Dispose();
}

}  // namespace flow
