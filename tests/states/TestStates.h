/*
 * Supplies states whose entries and exits become lines such as "A.Enter" in a journal owned by the
 * test. The shared base writes a line and then runs an optional hook, through which a test can
 * start another transition from inside the call; the derived states differ in how they are entered
 * and whether they tick. The factory hands the machine the very objects the test registered, so
 * the test keeps ownership and can inspect them afterwards.
 */
#pragma once
// States, a machine and a map-backed factory for the state-machine tests. Every state writes
// what happens to it into a shared journal, so a test can read the order of events.
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "container/ObjectRef.h"
#include "container/Type.h"
#include "states/IFixedUpdatable.h"
#include "states/IPayloadedState.h"
#include "states/IState.h"
#include "states/IStateFactory.h"
#include "states/IUpdatable.h"
#include "states/StateMachineEx.h"

namespace states_test {

using Journal = std::vector<std::string>;

class ITestState {
  public:
    virtual ~ITestState() = default;
};

// IExitable is a virtual base so that other bases deriving from it virtually share one subobject
// and this one Exit.
class JournaledState : public ITestState, public virtual olm::states::IExitable {
  public:
    JournaledState(Journal& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}
    void Exit() override {
        Write("Exit");
        if (onExit) onExit();
    }
    std::function<void()> onEnter;
    std::function<void()> onExit;

  protected:
    void Write(const std::string& what) { _journal.push_back(_name + "." + what); }
    // Writes before running the hook, so a transition started by the hook is journaled after the
    // entry that caused it.
    void Entered(const std::string& what) {
        Write(what);
        if (onEnter) onEnter();
    }

  private:
    Journal& _journal;
    std::string _name;
};

class PlainState : public JournaledState, public olm::states::IState {
  public:
    using JournaledState::JournaledState;
    void Enter() override { Entered("Enter"); }
};

class PlainStateA : public PlainState {
  public:
    explicit PlainStateA(Journal& journal) : PlainState(journal, "A") {}
};

class PlainStateC : public PlainState {
  public:
    explicit PlainStateC(Journal& journal) : PlainState(journal, "C") {}
};

// Ticked: counts its per-frame and fixed-step updates.
class TickedStateB : public PlainState,
                     public olm::states::IUpdatable,
                     public olm::states::IFixedUpdatable {
  public:
    explicit TickedStateB(Journal& journal) : PlainState(journal, "B") {}
    // Ticks are counted, not journaled, and the count rises before the hook, so an update that
    // leaves the state still counts.
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override { ++fixedUpdates; }
    int updates = 0;
    int fixedUpdates = 0;
    std::function<void()> onUpdate;
};

class PayloadedStateP : public JournaledState, public olm::states::IPayloadedState<int> {
  public:
    explicit PayloadedStateP(Journal& journal) : JournaledState(journal, "P") {}
    void Enter(int payload) override { Entered("Enter(" + std::to_string(payload) + ")"); }
};

// Entered both with and without a payload.
class DualStateD : public JournaledState,
                   public olm::states::IState,
                   public olm::states::IPayloadedState<std::string> {
  public:
    explicit DualStateD(Journal& journal) : JournaledState(journal, "D") {}
    void Enter() override { Entered("Enter"); }
    void Enter(std::string payload) override { Entered("Enter(" + payload + ")"); }
};

class ThrowingExitStateT : public PlainState {
  public:
    explicit ThrowingExitStateT(Journal& journal) : PlainState(journal, "T") {}
    // Throws without writing, so a failed exit leaves no "T.Exit" line.
    void Exit() override { throw std::runtime_error("exit failed"); }
};

class MapStateFactory : public olm::states::IStateFactory {
  public:
    template <class T>
    void Add(T& state) {
        // The address loses its type here, so pass the state as its concrete class: through a base
        // reference the key would be the base and the address could differ. A second state of the
        // same type replaces the first.
        _states[olm::quillon::Type::Of<T>()] = &state;
    }

  protected:
    olm::quillon::ObjectRef ResolveState(olm::quillon::Type stateType) override {
        auto it = _states.find(stateType);
        // An unregistered type gives an empty reference, which is how a test makes a state
        // unbuildable.
        if (it == _states.end()) return {};
        return {it->second, stateType};
    }

  private:
    // Each pointer is to an object of exactly its key's type.
    std::unordered_map<olm::quillon::Type, void*, olm::quillon::TypeHash> _states;
};

class TestStateMachine : public olm::states::StateMachineEx<ITestState> {
  public:
    explicit TestStateMachine(olm::states::IStateFactory& factory) : StateMachineEx(factory) {}
};

}  // namespace states_test
