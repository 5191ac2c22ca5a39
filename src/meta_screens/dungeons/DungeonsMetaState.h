#pragma once
// The lobby's dungeons screen: the backdrop and the dungeons machine, starting at the dungeon
// list, with Dungeons highlighted in the bottom menu. The main screen's rating button enters
// this state and then RaitingDungeonsState in the dungeons machine.
#include "container/Inject.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class AbovePanelUIMediator;
class DungeonsStateMachine;
class DungeonsUIMediator;

class DungeonsMetaState final : public IMetaState, public olm::states::IState {
  public:
    QUILLON_INJECT(DungeonsMetaState, DungeonsUIMediator& dungeonsUIMediator,
                   DungeonsStateMachine& dungeonsStateMachine,
                   AbovePanelUIMediator& abovePanelUIMediator)
        : _dungeonsUIMediator(dungeonsUIMediator),
          _dungeonsStateMachine(dungeonsStateMachine),
          _abovePanelUIMediator(abovePanelUIMediator) {}

    void Enter() override;
    void Exit() override;

  private:
    DungeonsUIMediator& _dungeonsUIMediator;
    DungeonsStateMachine& _dungeonsStateMachine;
    AbovePanelUIMediator& _abovePanelUIMediator;
};

}  // namespace meta_screens
