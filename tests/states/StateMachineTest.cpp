/*
 * Checks the order of events around a state change, going back, ticking, disposal and failed
 * transitions. The fixture registers one object per test state with a map factory, and those
 * objects and the machine's change callback write into one journal, so a single list shows exits,
 * notifications and entries in sequence. Many tests call Take() after their set-up steps to drop
 * what those wrote, then compare only what follows.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "container/Type.h"
#include "engine/log/Log.h"
#include "states/TestStates.h"

namespace states_test {
namespace {

using olm::quillon::Type;

class StateMachineTest : public ::testing::Test {
  protected:
    StateMachineTest() {
        factory.Add(a);
        factory.Add(b);
        factory.Add(c);
        factory.Add(p);
        factory.Add(d);
        factory.Add(t);
        machine.OnStateChanged.AddCallback([this](Type oldType, Type newType) {
            journal.push_back("Changed(" + Name(oldType) + ">" + Name(newType) + ")");
        });
    }

    // The empty type appears on the first entry, as the old side of "none>A"; other names shrink
    // to their last letter, so PlainStateA prints as "A".
    static std::string Name(Type type) {
        if (type.IsEmpty()) return "none";
        const std::string& name = type.FullName();
        return name.substr(name.size() - 1);  // the one-letter suffix of each test state
    }

    // The journal since the last call.
    Journal Take() {
        Journal taken;
        taken.swap(journal);
        return taken;
    }

    // Declared before the states, which keep a reference to it, while the machine comes last
    // because it is built from the factory; destruction runs in reverse, so the machine goes
    // first.
    Journal journal;
    PlainStateA a{journal};
    TickedStateB b{journal};
    PlainStateC c{journal};
    PayloadedStateP p{journal};
    DualStateD d{journal};
    ThrowingExitStateT t{journal};
    MapStateFactory factory;
    TestStateMachine machine{factory};
};

TEST_F(StateMachineTest, FreshMachineIsIdle) {
    EXPECT_TRUE(machine.ActiveStateType().IsEmpty());
    EXPECT_FALSE(machine.IsActive());
    EXPECT_FALSE(machine.Back());
    machine.Update();
    machine.FixedUpdate();
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, TransitionExitsThenNotifiesThenEnters) {
    EXPECT_EQ(machine.Enter<PlainStateA>(), &a);
    EXPECT_EQ(Take(), (Journal{"Changed(none>A)", "A.Enter"}));

    EXPECT_EQ(machine.Enter<TickedStateB>(), &b);
    EXPECT_EQ(Take(), (Journal{"A.Exit", "Changed(A>B)", "B.Enter"}));
    EXPECT_TRUE(machine.IsActive());
    EXPECT_TRUE(machine.IsActiveState<TickedStateB>());
    EXPECT_FALSE(machine.IsActiveState<PlainStateA>());
    EXPECT_TRUE(machine.ActiveStateType() == Type::Of<TickedStateB>());
}

// Re-entry is a full transition, not a no-op: the state exits, the change names B on both sides,
// and it enters again.
TEST_F(StateMachineTest, EnteringTheCurrentStateAgainReentersTheSameObject) {
    machine.Enter<TickedStateB>();
    Take();
    EXPECT_EQ(machine.Enter<TickedStateB>(), &b);
    EXPECT_EQ(Take(), (Journal{"B.Exit", "Changed(B>B)", "B.Enter"}));
}

// Back makes the state it leaves the next one to go back to, so from B it alternates A, B instead
// of digging deeper into the past.
TEST_F(StateMachineTest, BackTwiceReturnsToWhereItStarted) {
    machine.Enter<PlainStateA>();
    machine.Enter<TickedStateB>();
    Take();

    EXPECT_TRUE(machine.Back());
    EXPECT_EQ(Take(), (Journal{"B.Exit", "Changed(B>A)", "A.Enter"}));
    EXPECT_TRUE(machine.IsActiveState<PlainStateA>());

    EXPECT_TRUE(machine.Back());
    EXPECT_EQ(Take(), (Journal{"A.Exit", "Changed(A>B)", "B.Enter"}));
    EXPECT_TRUE(machine.IsActiveState<TickedStateB>());
}

// The second entry of P replaces what the first left, so after P(3), P(7), A the way back gives 7.
// Using the payload does not consume it: the third Back delivers 7 again.
TEST_F(StateMachineTest, BackReentersWithThePayloadOfTheLastEntry) {
    machine.Enter<PayloadedStateP>(3);
    machine.Enter<PayloadedStateP>(7);
    machine.Enter<PlainStateA>();
    Take();

    EXPECT_TRUE(machine.Back());
    EXPECT_EQ(Take(), (Journal{"A.Exit", "Changed(A>P)", "P.Enter(7)"}));
    EXPECT_TRUE(machine.Back());
    EXPECT_TRUE(machine.Back());
    EXPECT_EQ(Take(), (Journal{"P.Exit", "Changed(P>A)", "A.Enter", "A.Exit", "Changed(A>P)",
                               "P.Enter(7)"}));
}

// Going back to D after Enter("chapter") passes the string again. The plain Enter that follows
// finds D current, giving "D>D", and becomes the entry to repeat, so the last Back calls D without
// a payload.
TEST_F(StateMachineTest, StateWithBothEntriesIsReenteredTheWayItWasEntered) {
    machine.Enter<DualStateD>(std::string("chapter"));
    machine.Enter<PlainStateA>();
    machine.Back();
    machine.Enter<DualStateD>();
    machine.Enter<PlainStateA>();
    machine.Back();
    EXPECT_EQ(Take(), (Journal{"Changed(none>D)", "D.Enter(chapter)", "D.Exit", "Changed(D>A)",
                               "A.Enter", "A.Exit", "Changed(A>D)", "D.Enter(chapter)", "D.Exit",
                               "Changed(D>D)", "D.Enter", "D.Exit", "Changed(D>A)", "A.Enter",
                               "A.Exit", "Changed(A>D)", "D.Enter"}));
}

// Nothing is journaled after B.Exit: disposal raises no change notification, and a later Back
// cannot revive A.
TEST_F(StateMachineTest, DisposeExitsSilentlyAndForgetsHistory) {
    machine.Enter<PlainStateA>();
    machine.Enter<TickedStateB>();
    Take();

    machine.Dispose();
    EXPECT_EQ(Take(), (Journal{"B.Exit"}));
    EXPECT_FALSE(machine.IsActive());
    EXPECT_TRUE(machine.ActiveStateType().IsEmpty());
    EXPECT_FALSE(machine.Back());
    machine.Update();
    machine.FixedUpdate();
    EXPECT_EQ(b.updates, 0);
    EXPECT_EQ(b.fixedUpdates, 0);

    machine.Dispose();  // idle: nothing to exit
    EXPECT_TRUE(journal.empty());
}

TEST_F(StateMachineTest, TicksReachOnlyTheCurrentUpdatableState) {
    machine.Update();  // idle
    machine.Enter<TickedStateB>();
    machine.Update();
    machine.Update();
    machine.FixedUpdate();
    EXPECT_EQ(b.updates, 2);
    EXPECT_EQ(b.fixedUpdates, 1);

    machine.Enter<PlainStateA>();  // not updatable: ticks go nowhere
    machine.Update();
    machine.FixedUpdate();
    EXPECT_EQ(b.updates, 2);
    EXPECT_EQ(b.fixedUpdates, 1);
}

// B enters A, then C, so B is neither current nor previous while its Update is still on the stack.
// Back then reaches A, which shows that the inner transitions kept normal history.
TEST_F(StateMachineTest, StateMayLeaveDuringItsOwnUpdate) {
    machine.Enter<TickedStateB>();
    b.onUpdate = [this] {
        machine.Enter<PlainStateA>();
        machine.Enter<PlainStateC>();  // drops the record that is running this update
    };
    machine.Update();
    EXPECT_TRUE(machine.IsActiveState<PlainStateC>());
    EXPECT_TRUE(machine.Back());
    EXPECT_TRUE(machine.IsActiveState<PlainStateA>());
}

TEST_F(StateMachineTest, TransitionFromInsideEnterRunsToCompletionFirst) {
    a.onEnter = [this] {
        a.onEnter = nullptr;
        machine.Enter<PlainStateC>();
    };
    // Returns A although C is current by then: the inner transition finished inside A's Enter,
    // before the outer call returned.
    EXPECT_EQ(machine.Enter<PlainStateA>(), &a);
    EXPECT_EQ(Take(), (Journal{"Changed(none>A)", "A.Enter", "A.Exit", "Changed(A>C)", "C.Enter"}));
    EXPECT_TRUE(machine.IsActiveState<PlainStateC>());
    machine.Back();
    EXPECT_TRUE(machine.IsActiveState<PlainStateA>());
}

TEST_F(StateMachineTest, StateTheFactoryCannotBuildChangesNothing) {
    MapStateFactory partial;
    partial.Add(a);
    TestStateMachine other(partial);
    other.OnStateChanged.AddCallback([this](auto, auto) { journal.push_back("Changed"); });
    other.Enter<PlainStateA>();
    Take();

    engine::LogCapture log;
    EXPECT_EQ(other.Enter<TickedStateB>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TickedStateB"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(other.IsActiveState<PlainStateA>());
    EXPECT_FALSE(other.Back());
}

TEST_F(StateMachineTest, ExitErrorKeepsTheOldStateCurrent) {
    machine.Enter<PlainStateA>();
    machine.Enter<ThrowingExitStateT>();
    Take();

    EXPECT_THROW(machine.Enter<PlainStateC>(), std::runtime_error);
    // The throw comes from the old state's exit, the first step, so neither the notification nor
    // C.Enter happens.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(machine.IsActiveState<ThrowingExitStateT>());
}

}  // namespace
}  // namespace states_test
