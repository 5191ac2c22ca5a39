#pragma once
// The lobby shows the character screen: its tabs switch the character machine between the
// items and the stats tab; it opens on the items tab, or on the stats tab while a tutorial
// step above 0 runs. Leaving hides the screen and idles the machine.
#include "container/Inject.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class CharacterMainMediator;
class CharacterStateMachine;

class CharacterMetaState final : public IMetaState, public olm::states::IState {
  public:
    QUILLON_INJECT(CharacterMetaState, CharacterMainMediator& characterMainMediator,
                   CharacterStateMachine& characterStateMachine)
        : _characterMainMediator(characterMainMediator),
          _characterStateMachine(characterStateMachine) {}
    ~CharacterMetaState();
    CharacterMetaState(const CharacterMetaState&) = delete;
    CharacterMetaState& operator=(const CharacterMetaState&) = delete;

    void Enter() override;
    void Exit() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void ItemsClicked();
    void StatsClicked();

    CharacterMainMediator& _characterMainMediator;
    CharacterStateMachine& _characterStateMachine;
};

}  // namespace meta_screens
