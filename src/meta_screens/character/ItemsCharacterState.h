#pragma once
// The items tab: the six worn pieces; a tap opens the piece's info window through the item
// machine, and its close button disposes that machine again.
#include "container/Inject.h"
#include "meta_screens/character/CharacterStateMachine.h"
#include "states/IState.h"

namespace economy {
class IEquipment;
}

namespace meta_screens {

class CharacterItemStateMachine;
class CharacterItemsMediator;

class ItemsCharacterState final : public ICharacterState, public olm::states::IState {
  public:
    QUILLON_INJECT(ItemsCharacterState, CharacterItemsMediator& characterItemsMediator,
                   CharacterItemStateMachine& characterItemStateMachine)
        : _characterItemsMediator(characterItemsMediator),
          _characterItemStateMachine(characterItemStateMachine) {}

    void Enter() override;
    void Exit() override;

  private:
    void EquipmentClicked(economy::IEquipment& equipment);
    void InfoCloseClicked();

    CharacterItemsMediator& _characterItemsMediator;
    CharacterItemStateMachine& _characterItemStateMachine;
};

}  // namespace meta_screens
