/*
 * Shows the bottom menu while the state is active and turns each menu click into a request to
 * MetaStateMachine for the matching screen.
 */
#include "meta_screens/main/MainAbovePanelState.h"

#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/main/MetaStateMachine.h"

namespace meta_screens {
void MainAbovePanelState::Enter() {
    _abovePanelUIMediator.ShowMainPanel();
    // The removal leaves one handler even when Enter repeats, so a click is not answered twice.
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
            _metaStateMachine.Open(LobbyScreen::Camp);
            break;
        case BottomMenu::Dungeons:
            _metaStateMachine.Open(LobbyScreen::Dungeons);
            break;
        case BottomMenu::Shop:
            _metaStateMachine.Open(LobbyScreen::Shop);
            break;
        case BottomMenu::Character:
            _metaStateMachine.Open(LobbyScreen::Character);
            break;
        // Null stands for no button and has no screen to open.
        case BottomMenu::Null:
            break;
    }
}

}  // namespace meta_screens
