#pragma once
// A piece's info window is open: upgrade, enchant or close. The piece is the one the items
// mediator remembered from the tap.
#include "container/Inject.h"
#include "meta_screens/character/CharacterItemStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class CharacterItemsMediator;

class InfoCharacterItemState final : public ICharacterItemState, public olm::states::IState {
  public:
    QUILLON_INJECT(InfoCharacterItemState, CharacterItemsMediator& characterItemsMediator)
        : _characterItemsMediator(characterItemsMediator) {}

    void Enter() override;
    void Exit() override;

  private:
    CharacterItemsMediator& _characterItemsMediator;
};

}  // namespace meta_screens
