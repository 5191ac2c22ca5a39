/*
 * Runs a state machine against the real container: the fixture binds the state factory as a single
 * object, the machine is resolved with that factory injected, and each Enter names a state by type
 * for the container to build. One test follows a round trip and compares object addresses; the
 * other asks for a state with an unbound dependency and checks that the machine stays where it
 * was.
 */
#include "states/StateFactory.h"

#include <gtest/gtest.h>

#include "container/Container.h"
#include "container/Inject.h"
#include "engine/log/Log.h"
#include "states/IState.h"
#include "states/StateMachineEx.h"

// Named, not anonymous: the container's injection macro declares a friend that clang would
// report as unneeded in an internal namespace.
namespace state_factory_test {

using olm::quillon::Container;
using olm::quillon::InstantiationPolicy;

class IFlowState {
  public:
    virtual ~IFlowState() = default;
};

class CountingState : public IFlowState, public olm::states::IState {
  public:
    void Enter() override { ++entries; }
    void Exit() override {}
    // Lives in the object, so a total of 2 after two entries shows that both reached the same
    // instance.
    int entries = 0;
};

class FirstFlowState : public CountingState {};
class SecondFlowState : public CountingState {};

// No implementation of this dependency exists, so the state that needs it cannot be built.
class IMissingService {
  public:
    virtual ~IMissingService() = default;
    virtual void Serve() = 0;
};

class UnbuildableFlowState : public CountingState {
  public:
    QUILLON_INJECT(UnbuildableFlowState, IMissingService& service) { service.Serve(); }
};

class FlowStateMachine : public olm::states::StateMachineEx<IFlowState> {
  protected:
    QUILLON_INJECT(FlowStateMachine, olm::states::IStateFactory& stateFactory)
        : StateMachineEx(stateFactory) {}
};

class StateFactoryTest : public ::testing::Test {
  protected:
    StateFactoryTest() : container(Container::Initialize(false)) {
        container.BindImplementation<olm::states::IStateFactory, olm::states::StateFactory>(
            InstantiationPolicy::Single);
    }
    ~StateFactoryTest() override { container.Dispose(); }

    // Held by reference, so no member destructor disposes it; the fixture's destructor has to.
    Container& container;
};

TEST_F(StateFactoryTest, EveryTransitionGetsTheContainersSingleState) {
    FlowStateMachine* machine = container.Resolve<FlowStateMachine>();
    ASSERT_NE(machine, nullptr);

    FirstFlowState* first = machine->Enter<FirstFlowState>();
    ASSERT_NE(first, nullptr);
    machine->Enter<SecondFlowState>();
    EXPECT_EQ(machine->Enter<FirstFlowState>(), first);
    EXPECT_EQ(first->entries, 2);
    // The container hands out this same object directly, so the machine entered the shared
    // instance, not a private one.
    EXPECT_EQ(container.Resolve<FirstFlowState>(), first);
}

TEST_F(StateFactoryTest, StateTheContainerCannotBuildIsNotEntered) {
    FlowStateMachine* machine = container.Resolve<FlowStateMachine>();
    ASSERT_NE(machine, nullptr);
    machine->Enter<FirstFlowState>();

    engine::LogCapture log;
    EXPECT_EQ(machine->Enter<UnbuildableFlowState>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[quillon]"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UnbuildableFlowState"));
    EXPECT_TRUE(machine->IsActiveState<FirstFlowState>());
    // Only one entry succeeded and the failed one left no history, so there is nothing to go back
    // to.
    EXPECT_FALSE(machine->Back());
}

}  // namespace state_factory_test
