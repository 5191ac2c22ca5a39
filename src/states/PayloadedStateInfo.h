#pragma once
// Record of a state entered with a payload; it keeps a copy of the payload, so re-entering it
// (Back) hands the state what it got last time.
#include <utility>

#include "container/Type.h"
#include "states/AbstractStateInfo.h"

namespace olm::states {

template <class TBaseState>
class StateMachine;

template <class TState, class TBaseState, class TPayload>
class PayloadedStateInfo final : public AbstractStateInfo {
  public:
    PayloadedStateInfo(StateMachine<TBaseState>& stateMachine, TState& state, TPayload payload)
        : _stateMachine(stateMachine), _payload(std::move(payload)) {
        Initialize(state);
    }

    olm::quillon::Type StateType() const override { return olm::quillon::Type::Of<TState>(); }

    void Enter() override {
        // By value: the transition replaces the machine's records while it runs.
        if (TState* state = _stateMachine.template Enter<TState, TPayload>(_payload))
            Initialize(*state);
    }

  private:
    StateMachine<TBaseState>& _stateMachine;
    TPayload _payload;
};

}  // namespace olm::states
