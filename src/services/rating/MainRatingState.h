#pragma once
// The rating table is open; its close button returns the machine to the closed state.
#include "container/Inject.h"
#include "services/rating/RatingStateMachine.h"
#include "states/IState.h"

namespace services {

class RaitingMediator;

class MainRatingState final : public IRatingState, public olm::states::IState {
  public:
    QUILLON_INJECT(MainRatingState, RaitingMediator& raitingMediator,
                   RatingStateMachine& ratingStateMachine)
        : _raitingMediator(raitingMediator), _ratingStateMachine(ratingStateMachine) {}

    void Enter() override;
    void Exit() override;

  private:
    void CloseClicked();

    RaitingMediator& _raitingMediator;
    RatingStateMachine& _ratingStateMachine;
};

}  // namespace services
