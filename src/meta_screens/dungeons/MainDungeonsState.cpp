/*
 * Shows the dungeon list while active and turns a selection reported by the mediator into a switch
 * of the dungeons machine.
 */
#include "meta_screens/dungeons/MainDungeonsState.h"

#include "meta_screens/dungeons/DungeonsUIMediator.h"
#include "meta_screens/dungeons/RaitingDungeonsState.h"

namespace meta_screens {

void MainDungeonsState::Enter() {
    _dungeonsUIMediator.ShowMainDungeonsWindow();
    // Guards against a double subscription if the state is entered again without an exit.
    _dungeonsUIMediator.OnDungeonSelected.Remove<&MainDungeonsState::DungeonSelected>(this);
    _dungeonsUIMediator.OnDungeonSelected.Add<&MainDungeonsState::DungeonSelected>(this);
}

void MainDungeonsState::Exit() {
    // Stops listening before the list is hidden, so no selection arrives during the exit.
    _dungeonsUIMediator.OnDungeonSelected.Remove<&MainDungeonsState::DungeonSelected>(this);
    _dungeonsUIMediator.HideMainDungeonsWindow();
}

void MainDungeonsState::DungeonSelected(DungeonsButtonType type) {
    switch (type) {
        case DungeonsButtonType::Rating:
            _dungeonsStateMachine.Enter<RaitingDungeonsState>();
            return;
    }
}

}  // namespace meta_screens
