/*
 * Attaches the rating button's click handler while the window is active and detaches it otherwise.
 */
#include "meta_screens/dungeons/MainDungeonsWindow.h"

#include "engine/ui/Button.h"

namespace meta_screens {

void MainDungeonsWindow::SetWidgets(engine::Button* ratingDungeonButton) {
    // Detaches from the old button before the handle is replaced, or it would go on reporting
    // clicks here.
    Listen(false);
    _ratingDungeonButton = ratingDungeonButton;
    if (IsActiveAndEnabled()) Listen(true);
}

void MainDungeonsWindow::Listen(bool listen) {
    engine::Button* button = _ratingDungeonButton.Get();
    if (!button) return;
    // Removed in both cases, so repeated enabling leaves one handler.
    button->OnClick.Remove<&MainDungeonsWindow::RatingDungeonClicked>(this);
    if (listen) button->OnClick.Add<&MainDungeonsWindow::RatingDungeonClicked>(this);
}

}  // namespace meta_screens
