/*
 * Checks how an event treats its handlers when they are added twice, removed by themselves or by
 * others, or added in the middle of a dispatch. Member handlers are identified by the function and
 * the object together, callbacks by the token returned on adding. Listeners write to a shared
 * trace, which shows who was called and in what order.
 */
#include "engine/event/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<std::string>* trace;
    std::string name;
    engine::Event<int>* source = nullptr;

    void OnValue(int v) { trace->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { trace->push_back(name + "-other:" + std::to_string(v)); }
    void RemoveSelf(int) {
        trace->push_back(name + ":removes");
        source->Remove<&Listener::RemoveSelf>(this);
    }
    void RemovePeer(int) {
        trace->push_back(name + ":removes-peer");
        source->Remove<&Listener::OnValue>(peer);
    }
    Listener* peer = nullptr;
};

TEST(Event, RemoveThenAddNeverDoublesAHandler) {
    std::vector<std::string> trace;
    engine::Event<int> ev;
    Listener a{&trace, "a"};
    for (int i = 0; i < 3; ++i) {
        // On the first round there is nothing to remove, which is harmless.
        ev.Remove<&Listener::OnValue>(&a);
        ev.Add<&Listener::OnValue>(&a);
    }
    // Added again without a removal: the duplicate is ignored, so "a:7" appears once.
    ev.Add<&Listener::OnValue>(&a);
    ev.Add<&Listener::OnOther>(&a);  // another member function is another handler
    ev.Invoke(7);
    EXPECT_EQ(trace, (std::vector<std::string>{"a:7", "a-other:7"}));
}

TEST(Event, RemovalDuringDispatchIsSafeAndSkipsRemovedHandlers) {
    std::vector<std::string> trace;
    engine::Event<int> ev;
    Listener self{&trace, "self", &ev};
    Listener remover{&trace, "remover", &ev};
    Listener victim{&trace, "victim", &ev};
    remover.peer = &victim;
    ev.Add<&Listener::RemoveSelf>(&self);
    ev.Add<&Listener::RemovePeer>(&remover);
    ev.Add<&Listener::OnValue>(&victim);
    // The first handler leaves, the second must still get its turn and removes the third before it
    // is reached.
    ev.Invoke(1);
    ev.Invoke(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"self:removes", "remover:removes-peer",
                                               "remover:removes-peer"}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST(Event, CallbacksAddedDuringDispatchWaitForTheNextOne) {
    engine::Event<> ev;
    int calls = 0;
    ev.AddCallback([&] {
        ++calls;
        // Called in the same dispatch, the new callback would make the total 11; waiting gives 1,
        // then 2 + 10 = 12.
        if (calls == 1) ev.AddCallback([&] { calls += 10; });
    });
    ev.Invoke();
    EXPECT_EQ(calls, 1);
    ev.Invoke();
    EXPECT_EQ(calls, 12);
}

TEST(Event, CallbackTokensRemoveOnlyTheirOwnHandler) {
    engine::Event<int> ev;
    int sum = 0;
    auto t1 = ev.AddCallback([&](int v) { sum += v; });
    ev.AddCallback([&](int v) { sum += 100 * v; });
    ev.RemoveCallback(t1);
    ev.Invoke(2);
    // Only 100 * 2 is left; removing the wrong callback would give 2.
    EXPECT_EQ(sum, 200);
}

}  // namespace
