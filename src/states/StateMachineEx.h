#pragma once
// A state machine that announces its transitions and answers which state is active; the base of
// every machine of the game.
#include "container/Type.h"
#include "engine/event/Event.h"
#include "states/StateMachine.h"

namespace olm::states {

template <class TBaseState>
class StateMachineEx : public StateMachine<TBaseState> {
  public:
    // (old type, empty when the machine was idle; new type).
    engine::Event<olm::quillon::Type, olm::quillon::Type> OnStateChanged;

    template <class TState>
    bool IsActiveState() const {
        return this->ActiveStateType() == olm::quillon::Type::Of<TState>();
    }

    bool IsActive() const { return !this->ActiveStateType().IsEmpty(); }

  protected:
    explicit StateMachineEx(IStateFactory& stateFactory) : StateMachine<TBaseState>(stateFactory) {}

    void StateChanged(olm::quillon::Type oldStateType, olm::quillon::Type newStateType) override {
        OnStateChanged.Invoke(oldStateType, newStateType);
    }
};

}  // namespace olm::states
