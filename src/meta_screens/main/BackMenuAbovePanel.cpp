/*
 * Forwards the back button's click as the strip's own event while subscribed.
 */
#include "meta_screens/main/BackMenuAbovePanel.h"

#include "engine/ui/Button.h"

namespace meta_screens {

void BackMenuAbovePanel::SetWidgets(engine::Button* backButton) {
    _backButton = backButton;
}

void BackMenuAbovePanel::Subscribe() {
    // Clears an earlier registration, so repeated subscribing still gives one event per click.
    Unsubscribe();
    if (engine::Button* back = _backButton.Get())
        back->OnClick.Add<&BackMenuAbovePanel::BackClicked>(this);
}

void BackMenuAbovePanel::Unsubscribe() {
    if (engine::Button* back = _backButton.Get())
        back->OnClick.Remove<&BackMenuAbovePanel::BackClicked>(this);
}

}  // namespace meta_screens
