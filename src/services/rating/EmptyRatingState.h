#pragma once
// The rating table is closed; nothing happens on entry or exit.
#include "services/rating/RatingStateMachine.h"
#include "states/IState.h"

namespace services {

class EmptyRatingState final : public IRatingState, public olm::states::IState {
  public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace services
