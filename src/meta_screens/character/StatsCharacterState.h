#pragma once
// The stats tab: the four talents, bought a level per tap.
#include "container/Inject.h"
#include "meta_screens/character/CharacterStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class CharacterStatsMediator;

class StatsCharacterState final : public ICharacterState, public olm::states::IState {
  public:
    QUILLON_INJECT(StatsCharacterState, CharacterStatsMediator& characterStatsMediator)
        : _characterStatsMediator(characterStatsMediator) {}

    void Enter() override;
    void Exit() override;

  private:
    CharacterStatsMediator& _characterStatsMediator;
};

}  // namespace meta_screens
