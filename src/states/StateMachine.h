#pragma once
// Generic typed state machine: transitions by state type, with or without a payload, one step
// of history for Back(), and tick forwarding to the current state. States come from an
// IStateFactory; TBaseState is the marker interface every state of this machine implements.
#include <memory>
#include <type_traits>
#include <utility>

#include "container/Tickables.h"
#include "container/Type.h"
#include "engine/log/Log.h"
#include "states/IFixedUpdatable.h"
#include "states/IPayloadedState.h"
#include "states/IState.h"
#include "states/IStateFactory.h"
#include "states/IStateInfo.h"
#include "states/IUpdatable.h"
#include "states/PayloadedStateInfo.h"
#include "states/StateInfo.h"

namespace olm::states {

template <class TBaseState>
class StateMachine : public IUpdatable, public IFixedUpdatable, public olm::quillon::IDisposable {
  public:
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Empty while idle.
    olm::quillon::Type ActiveStateType() const {
        return _currentStateInfo ? _currentStateInfo->StateType() : olm::quillon::Type();
    }

    // Returns the entered state, or nullptr (logged, nothing changed) when the factory has none.
    template <class TState>
    TState* Enter() {
        static_assert(std::is_base_of_v<TBaseState, TState>, "not a state of this machine");
        static_assert(std::is_base_of_v<IState, TState>, "not entered without a payload");
        TState* state = FetchState<TState>();
        if (!state) return nullptr;
        SwitchTo(olm::quillon::Type::Of<TState>(),
                 std::make_shared<StateInfo<TState, TBaseState>>(*this, *state));
        static_cast<IState&>(*state).Enter();
        return state;
    }

    template <class TState, class TPayload>
    TState* Enter(TPayload payload) {
        using Payloaded = IPayloadedState<TPayload>;
        static_assert(std::is_base_of_v<TBaseState, TState>, "not a state of this machine");
        static_assert(std::is_base_of_v<Payloaded, TState>, "not entered with this payload");
        TState* state = FetchState<TState>();
        if (!state) return nullptr;
        using Info = PayloadedStateInfo<TState, TBaseState, TPayload>;
        SwitchTo(olm::quillon::Type::Of<TState>(), std::make_shared<Info>(*this, *state, payload));
        static_cast<Payloaded&>(*state).Enter(std::move(payload));
        return state;
    }

    // Re-enters the previous state (with its last payload); two calls return to the start.
    bool Back() {
        // Held here: the transition below overwrites the record that is running it.
        std::shared_ptr<IStateInfo> previous = _lastStateInfo;
        if (!previous) return false;
        previous->Enter();
        return true;
    }

    void Update() override {
        // Held here: the state may leave itself during its own update.
        if (std::shared_ptr<IStateInfo> current = _currentStateInfo) current->Update();
    }

    void FixedUpdate() override {
        if (std::shared_ptr<IStateInfo> current = _currentStateInfo) current->FixedUpdate();
    }

    // Exits the current state and forgets all history; no change notification.
    void Dispose() override {
        if (std::shared_ptr<IStateInfo> current = _currentStateInfo) current->Exit();
        _currentStateInfo.reset();
        _lastStateInfo.reset();
    }

  protected:
    explicit StateMachine(IStateFactory& stateFactory) : _stateFactory(stateFactory) {}

    // Called between the old state's Exit() and the new state's Enter(); the old type is empty
    // when the machine was idle.
    virtual void StateChanged(olm::quillon::Type oldStateType, olm::quillon::Type newStateType) {
        (void)oldStateType;
        (void)newStateType;
    }

  private:
    // Fetched before the old state exits, so a state that cannot be built changes nothing.
    template <class TState>
    TState* FetchState() {
        TState* state = _stateFactory.template GetState<TState>();
        if (!state)
            engine::Log::Error("[states] Can't enter " +
                               olm::quillon::Type::Of<TState>().FullName() +
                               ": the state factory gave no object of that type");
        return state;
    }

    // Exit, notify, then move the records. The records are read after each callback, so a
    // transition requested from inside Exit() or a change handler has finished by then.
    void SwitchTo(olm::quillon::Type newStateType, std::shared_ptr<IStateInfo> newStateInfo) {
        if (std::shared_ptr<IStateInfo> current = _currentStateInfo) current->Exit();
        StateChanged(ActiveStateType(), newStateType);
        _lastStateInfo = std::move(_currentStateInfo);
        _currentStateInfo = std::move(newStateInfo);
    }

    IStateFactory& _stateFactory;
    std::shared_ptr<IStateInfo> _currentStateInfo;
    std::shared_ptr<IStateInfo> _lastStateInfo;
};

}  // namespace olm::states
