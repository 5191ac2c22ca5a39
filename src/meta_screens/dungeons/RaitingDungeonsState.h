#pragma once
// The rating dungeon window over the dungeons screen, with the back strip above; back returns
// to the dungeon list, the rating-table button opens the rating table.
#include "container/Inject.h"
#include "meta_screens/dungeons/DungeonsStateMachine.h"
#include "states/IState.h"

namespace services {
class RatingStateMachine;
}

namespace meta_screens {

class AbovePanelStateMachine;
class AbovePanelUIMediator;
class DungeonsUIMediator;

class RaitingDungeonsState final : public IDungeonState, public olm::states::IState {
  public:
    QUILLON_INJECT(RaitingDungeonsState, DungeonsUIMediator& dungeonsUIMediator,
                   DungeonsStateMachine& dungeonsStateMachine,
                   AbovePanelStateMachine& abovePanelStateMachine,
                   AbovePanelUIMediator& abovePanelUIMediator,
                   services::RatingStateMachine& ratingStateMachine)
        : _dungeonsUIMediator(dungeonsUIMediator),
          _dungeonsStateMachine(dungeonsStateMachine),
          _abovePanelStateMachine(abovePanelStateMachine),
          _abovePanelUIMediator(abovePanelUIMediator),
          _ratingStateMachine(ratingStateMachine) {}

    void Enter() override;
    void Exit() override;

  private:
    void BackClicked();
    void RatingInfoClicked();

    DungeonsUIMediator& _dungeonsUIMediator;
    DungeonsStateMachine& _dungeonsStateMachine;
    AbovePanelStateMachine& _abovePanelStateMachine;
    AbovePanelUIMediator& _abovePanelUIMediator;
    services::RatingStateMachine& _ratingStateMachine;
};

}  // namespace meta_screens
