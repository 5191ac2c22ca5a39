/*
 * Shows the items tab and connects two mediator events to the nested item machine: a tap on a
 * piece enters the info state, and the close event disposes the machine. The close handler is
 * added on a tap and removed on closing or on leaving the tab.
 */
#include "meta_screens/character/ItemsCharacterState.h"

#include "meta_screens/character/CharacterItemStateMachine.h"
#include "meta_screens/character/CharacterItemsMediator.h"
#include "meta_screens/character/InfoCharacterItemState.h"

namespace meta_screens {

void ItemsCharacterState::Enter() {
    _characterItemsMediator.Show();
    // Removing before adding keeps one subscription even if Enter runs twice without an Exit.
    _characterItemsMediator.OnEquipmentClicked.Remove<&ItemsCharacterState::EquipmentClicked>(this);
    _characterItemsMediator.OnEquipmentClicked.Add<&ItemsCharacterState::EquipmentClicked>(this);
}

void ItemsCharacterState::EquipmentClicked(economy::IEquipment& /*equipment*/) {
    _characterItemStateMachine.Enter<InfoCharacterItemState>();
    _characterItemsMediator.OnEquipmentInfoCloseClicked
        .Remove<&ItemsCharacterState::InfoCloseClicked>(this);
    _characterItemsMediator.OnEquipmentInfoCloseClicked.Add<&ItemsCharacterState::InfoCloseClicked>(
        this);
}

void ItemsCharacterState::InfoCloseClicked() {
    _characterItemsMediator.OnEquipmentInfoCloseClicked
        .Remove<&ItemsCharacterState::InfoCloseClicked>(this);
    _characterItemStateMachine.Dispose();
}

void ItemsCharacterState::Exit() {
    _characterItemsMediator.Hide();
    // The tab can be left while a piece's info is still open, so the nested machine is disposed
    // here too.
    _characterItemStateMachine.Dispose();
    _characterItemsMediator.OnEquipmentClicked.Remove<&ItemsCharacterState::EquipmentClicked>(this);
    _characterItemsMediator.OnEquipmentInfoCloseClicked
        .Remove<&ItemsCharacterState::InfoCloseClicked>(this);
}

}  // namespace meta_screens
