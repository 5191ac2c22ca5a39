/*
 * Relays the bound button's click as the window's own event; without a bound button, both methods
 * do nothing.
 */
#include "play/pause/BattleTutorialWindow.h"

#include "engine/ui/Button.h"

namespace skills {

void BattleTutorialWindow::Subscribe() {
    if (_button) _button->OnClick.Add<&BattleTutorialWindow::ButtonClicked>(this);
}

void BattleTutorialWindow::Unsubscribe() {
    if (_button) _button->OnClick.Remove<&BattleTutorialWindow::ButtonClicked>(this);
}

}  // namespace skills
