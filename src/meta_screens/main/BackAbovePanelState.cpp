/*
 * Shows the back strip while active and returns to the bottom menu on a back click. Exit stops
 * listening before it hides the strip, and the remove ahead of the add keeps one registration per
 * state.
 */
#include "meta_screens/main/BackAbovePanelState.h"

#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/main/MainAbovePanelState.h"

namespace meta_screens {

void BackAbovePanelState::Enter() {
    _abovePanelUIMediator.ShowBackMenuPanel();
    _abovePanelUIMediator.OnBackClicked.Remove<&BackAbovePanelState::BackClicked>(this);
    _abovePanelUIMediator.OnBackClicked.Add<&BackAbovePanelState::BackClicked>(this);
}

void BackAbovePanelState::Exit() {
    _abovePanelUIMediator.OnBackClicked.Remove<&BackAbovePanelState::BackClicked>(this);
    _abovePanelUIMediator.HideBackMenuPanel();
}

void BackAbovePanelState::BackClicked() {
    _abovePanelStateMachine.Enter<MainAbovePanelState>();
}

}  // namespace meta_screens
