#include "flow/GameFlow.h"

#include "flow/CoreGameState.h"
#include "flow/InitializeGameState.h"
#include "flow/MetaGameState.h"

namespace flow {

// event            raised by                                     leads to
// Started          EntryPoint                                    InitializeGameState
// Loaded           InitializeGameState                           MetaGameState (the lobby)
// ChapterChosen    lobby start button, dungeons, developer panel CoreGameState (a battle)
// BattleLeft       result window OK, pause window Home           MetaGameState

void GameFlow::Started() {
    _machine.Enter<InitializeGameState>();
}

void GameFlow::Loaded() {
    _machine.Enter<MetaGameState>();
}

bool GameFlow::ChapterChosen(battle::Chapter* chapter) {
    return _machine.Enter<CoreGameState, battle::Chapter*>(chapter) != nullptr;
}

void GameFlow::BattleLeft() {
    _machine.Enter<MetaGameState>();
}

bool GameFlow::InBattle() const {
    return _machine.IsActiveState<CoreGameState>();
}

}  // namespace flow
