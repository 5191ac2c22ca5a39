// Under the sanitizer build, LeakSanitizer also checks that no promise state outlives its test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/promise/Promise.h"

namespace {

using engine::Promise;

// Counts its live copies, so a test sees whether the callbacks holding it were destroyed.
class Probe {
  public:
    // Both constructors add one and the destructor takes one off. Declaring the copy constructor
    // suppresses the implicit move, so a moved closure copies its Probe and the count stays exact:
    // temporary +1, stored copy +1, temporary -1 leaves 1.
    explicit Probe(int& alive) : _alive(&alive) { ++*_alive; }
    Probe(const Probe& other) : _alive(other._alive) { ++*_alive; }
    Probe& operator=(const Probe&) = delete;
    ~Probe() { --*_alive; }

  private:
    int* _alive;
};

struct Shape {
    const char* name;
    std::function<void(int& alive)> build;  // leaves only pending promises behind
};

TEST(PromiseLifetime, PendingCyclesAreFreedOnceNothingOutsideReachesThem) {
    const std::vector<Shape> shapes = {
        {"a callback captures its own promise",
         [](int& alive) {
             // The stored callback holds a copy of p, so the promise still refers to itself after
             // the local handle is gone.
             Promise<> p;
             p.Then([p, probe = Probe(alive)] {});
         }},
        {"a chain whose callbacks capture its head",
         [](int& alive) {
             Promise<int> head;
             head.Then([head, probe = Probe(alive)](int v) { return v + 1; })
                 .Then([head, probe = Probe(alive)](int) {})
                 .Catch([head, probe = Probe(alive)](const std::string&) {});
         }},
        {"head and tail capture each other",
         [](int& alive) {
             Promise<> head;
             Promise<> tail = head.Then([] {}).Then([] {});
             head.Then([tail, probe = Probe(alive)] {});
             tail.Then([head, probe = Probe(alive)] {});
         }},
        {"a followed promise captures the chain that follows it",
         [](int& alive) {
             Promise<> head;
             Promise<> inner;
             // head is never resolved, so inner is only captured, not yet followed. The loop runs
             // from head's callback to inner and from inner's callback back to head and outer.
             Promise<> outer = head.Then([inner] { return inner; });
             inner.Then([head, outer, probe = Probe(alive)] {});
         }},
        {"the inputs of an All capture it",
         [](int& alive) {
             Promise<> a, b;
             // The third input is already resolved, so the result stays pending on a and b alone,
             // and both of them lie on the cycle.
             Promise<> all = Promise<>::All({a, b, Promise<>::Resolved()});
             a.Then([all, b, probe = Probe(alive)] {});
             all.Then([a, probe = Probe(alive)] {});
         }},
        {"two cycles joined by a chain",
         [](int& alive) {
             Promise<> first;
             first.Then([first, probe = Probe(alive)] {});
             Promise<> second = first.Then([] {});
             second.Then([second, probe = Probe(alive)] {});
         }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        int alive = 0;
        // Every handle made inside build is gone when it returns, and nothing else is called
        // before the check, so the release must happen as the last outside handle drops.
        shape.build(alive);
        EXPECT_EQ(alive, 0);
    }
}

TEST(PromiseLifetime, ACycleThatCanStillBeSettledKeepsItsCallbacks) {
    int alive = 0;
    int ran = 0;
    // Held by a plain callable, as a tween's completion callback would hold it.
    std::function<void()> resolver;
    // Held only by a callback of another promise that someone still holds.
    Promise<> trigger;
    {
        Promise<> byCallable;
        byCallable.Then([byCallable, &ran, probe = Probe(alive)] { ++ran; });
        // This copy is the one handle to byCallable left outside its own callback once the block
        // ends.
        resolver = [byCallable] { byCallable.Resolve(); };

        Promise<> byPromise;
        byPromise.Then([byPromise, &ran, probe = Probe(alive)] { ++ran; })
            .Then([byPromise, &ran, probe = Probe(alive)] { ++ran; });
        trigger.Then([byPromise] { byPromise.Resolve(); });
    }
    // One probe sits in byCallable's callback and two in byPromise's chain.
    EXPECT_EQ(alive, 3);

    resolver();
    // Runs trigger's callback, which resolves byPromise and so both of its chained callbacks: 1
    // from resolver plus 2 here makes 3.
    trigger.Resolve();
    EXPECT_EQ(ran, 3);
    // resolver still holds byCallable at this point, so a zero count comes from settling and not
    // from dropping the last handle.
    EXPECT_EQ(alive, 0) << "settled callbacks are released";
    resolver = nullptr;
}

TEST(PromiseLifetime, ACallbackThatMovesItsCapturedPromiseOutKeepsItUsable) {
    // While it runs, a callback's captured handles are ordinary outside handles.
    Promise<> trigger;
    Promise<> kept;
    bool ran = false;
    {
        Promise<> p;
        // mutable is needed because std::move on a captured copy that is const would copy the
        // handle instead of emptying it.
        trigger.Then([p, &kept]() mutable { kept = std::move(p); });
        p.Then([&] { ran = true; });
    }
    trigger.Resolve();
    ASSERT_TRUE(kept.IsPending());
    kept.Resolve();
    EXPECT_TRUE(ran);
}

TEST(PromiseLifetime, LongChainsSettleAndFreeWithAFlatStack) {
    // Deep enough that one nested call per link, in settling or in destruction, would be likely to
    // exhaust the stack.
    constexpr int length = 100000;
    for (bool settle : {true, false}) {
        SCOPED_TRACE(settle ? "settled" : "dropped pending");
        int alive = 0;
        int sum = 0;
        {
            Promise<int> head;
            Promise<int> tail = head;
            for (int i = 0; i < length; ++i) {
                // Both kinds of link add one, so a head resolved with 0 delivers exactly length to
                // the last callback.
                if (i % 2 == 0)
                    tail = tail.Then([probe = Probe(alive)](int v) { return v + 1; });
                else  // a callback returning an already settled promise is followed at once
                    tail = tail.Then([](int v) { return Promise<int>::Resolved(v + 1); });
            }
            tail.Then([&](int v) { sum = v; });
            if (settle) head.Resolve(0);
        }
        EXPECT_EQ(sum, settle ? length : 0);
        EXPECT_EQ(alive, 0);
    }
}

}  // namespace
