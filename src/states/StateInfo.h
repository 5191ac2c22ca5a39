#pragma once
// Record of a state entered without a payload; re-entering it repeats the same transition.
#include "container/Type.h"
#include "states/AbstractStateInfo.h"

namespace olm::states {

template <class TBaseState>
class StateMachine;

template <class TState, class TBaseState>
class StateInfo final : public AbstractStateInfo {
  public:
    StateInfo(StateMachine<TBaseState>& stateMachine, TState& state) : _stateMachine(stateMachine) {
        Initialize(state);
    }

    olm::quillon::Type StateType() const override { return olm::quillon::Type::Of<TState>(); }

    void Enter() override {
        if (TState* state = _stateMachine.template Enter<TState>()) Initialize(*state);
    }

  private:
    StateMachine<TBaseState>& _stateMachine;
};

}  // namespace olm::states
