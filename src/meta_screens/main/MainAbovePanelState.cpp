/*
 * Turns clicks on the bottom menu into screen changes of the lobby's state machine. Enter shows
 * the panel and then listens; Exit stops listening before it hides the panel. In between, a click
 * reaches MenuClicked, which picks the state type for the menu value.
 */
#include "meta_screens/main/MainAbovePanelState.h"

#include "meta_screens/dungeons/DungeonsMetaState.h"
#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/main/CharacterMetaState.h"
#include "meta_screens/main/MainScreenState.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/shop/ShopMetaState.h"

namespace meta_screens {
namespace {

// With the screen already active the machine is not asked at all, so a second click on its button
// does not run its Enter again.
template <class TState>
void EnterUnlessActive(MetaStateMachine& machine) {
    if (!machine.IsActiveState<TState>()) machine.Enter<TState>();
}

}  // namespace

void MainAbovePanelState::Enter() {
    _abovePanelUIMediator.ShowMainPanel();
    // Removed before it is added, so entering twice in a row leaves one subscription.
    _abovePanelUIMediator.OnMenuClicked.Remove<&MainAbovePanelState::MenuClicked>(this);
    _abovePanelUIMediator.OnMenuClicked.Add<&MainAbovePanelState::MenuClicked>(this);
}

void MainAbovePanelState::Exit() {
    _abovePanelUIMediator.OnMenuClicked.Remove<&MainAbovePanelState::MenuClicked>(this);
    _abovePanelUIMediator.HideMainPanel();
}

void MainAbovePanelState::MenuClicked(BottomMenu menu) {
    switch (menu) {
        case BottomMenu::Lobby:
            EnterUnlessActive<MainScreenState>(_metaStateMachine);
            break;
        case BottomMenu::Dungeons:
            EnterUnlessActive<DungeonsMetaState>(_metaStateMachine);
            break;
        case BottomMenu::Shop:
            EnterUnlessActive<ShopMetaState>(_metaStateMachine);
            break;
        case BottomMenu::Character:
            EnterUnlessActive<CharacterMetaState>(_metaStateMachine);
            break;
        // Null names no screen, so the active one stays.
        case BottomMenu::Null:
            break;
    }
}

}  // namespace meta_screens
