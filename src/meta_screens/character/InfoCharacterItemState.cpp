/*
 * Opens the piece's info window on entry and closes it on exit, both through the items mediator.
 */
#include "meta_screens/character/InfoCharacterItemState.h"

#include "meta_screens/character/CharacterItemsMediator.h"

namespace meta_screens {

void InfoCharacterItemState::Enter() {
    _characterItemsMediator.ShowItemInfo();
}

void InfoCharacterItemState::Exit() {
    _characterItemsMediator.HideItemInfo();
}

}  // namespace meta_screens
