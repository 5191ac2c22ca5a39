#pragma once
// The panel shows the back strip instead of the bottom menu; back returns to the menu. The
// state that entered it (e.g. the rating table) listens to the same back click for its own
// way out.
#include "container/Inject.h"
#include "meta_screens/main/AbovePanelStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class AbovePanelUIMediator;

class BackAbovePanelState final : public IAbovePanelState, public olm::states::IState {
  public:
    QUILLON_INJECT(BackAbovePanelState, AbovePanelStateMachine& abovePanelStateMachine,
                   AbovePanelUIMediator& abovePanelUIMediator)
        : _abovePanelStateMachine(abovePanelStateMachine),
          _abovePanelUIMediator(abovePanelUIMediator) {}

    void Enter() override;
    void Exit() override;

  private:
    void BackClicked();

    AbovePanelStateMachine& _abovePanelStateMachine;
    AbovePanelUIMediator& _abovePanelUIMediator;
};

}  // namespace meta_screens
