#pragma once
// The panel's bottom menu is up: its clicks switch the lobby's screens, each only when that
// screen is not already the active one.
#include "container/Inject.h"
#include "meta_screens/main/AbovePanelStateMachine.h"
#include "meta_screens/main/BottomMenu.h"
#include "states/IState.h"

namespace meta_screens {

class AbovePanelUIMediator;
class MetaStateMachine;

class MainAbovePanelState final : public IAbovePanelState, public olm::states::IState {
  public:
    QUILLON_INJECT(MainAbovePanelState, MetaStateMachine& metaStateMachine,
                   AbovePanelUIMediator& abovePanelUIMediator)
        : _metaStateMachine(metaStateMachine), _abovePanelUIMediator(abovePanelUIMediator) {}

    void Enter() override;
    void Exit() override;

  private:
    void MenuClicked(BottomMenu menu);

    MetaStateMachine& _metaStateMachine;
    AbovePanelUIMediator& _abovePanelUIMediator;
};

}  // namespace meta_screens
