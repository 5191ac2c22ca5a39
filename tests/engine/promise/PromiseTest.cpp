/*
 * Drives promises by hand and checks what their callbacks receive, in which order, and what gets
 * logged. Everything happens synchronously: Resolve and Reject run the waiting callbacks before
 * they return, so each test can assert on the next line. Then and Catch return a further promise
 * that carries the callback's result or the passed-on rejection, which is what the chain tests
 * build on. LogCapture objects stand in each test that expects or rules out a report, and must be
 * created before the action that may log.
 */
#include "engine/promise/Promise.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Promise;

TEST(PromiseSettling, CallbacksRunInOrderOnResolveAndAtOnceWhenAlreadyResolved) {
    Promise<int> p;
    std::vector<std::string> trace;
    p.Then([&](int v) { trace.push_back("a" + std::to_string(v)); });
    p.Then([&] { trace.push_back("b"); });  // a callback may ignore the value
    EXPECT_TRUE(p.IsPending());
    EXPECT_TRUE(trace.empty());

    p.Resolve(7);
    EXPECT_TRUE(p.IsResolved());
    EXPECT_EQ(trace, (std::vector<std::string>{"a7", "b"}));

    // A callback added after settling runs inside Then itself, with the stored value.
    p.Then([&](int v) { trace.push_back("late" + std::to_string(v)); });
    EXPECT_EQ(trace.back(), "late7");

    int seen = 0;
    Promise<int>::Resolved(3).Then([&](int v) { seen = v; });
    EXPECT_EQ(seen, 3);
}

TEST(PromiseSettling, ASecondSettleIsLoggedAndChangesNothing) {
    // first settles the promise and second tries again; resolved and error give the state that
    // must survive and the message expected from the second call.
    struct Case {
        const char* name;
        std::function<void(const Promise<int>&)> first;
        std::function<void(const Promise<int>&)> second;
        bool resolved;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"resolve twice", [](auto& p) { p.Resolve(1); }, [](auto& p) { p.Resolve(2); }, true,
         "Promise.Resolve ignored: the promise is already resolved"},
        {"reject after resolve", [](auto& p) { p.Resolve(1); }, [](auto& p) { p.Reject("x"); },
         true, "Promise.Reject ignored: the promise is already resolved"},
        {"resolve after reject", [](auto& p) { p.Reject("x"); }, [](auto& p) { p.Resolve(2); },
         false, "Promise.Resolve ignored: the promise is already rejected"},
        {"reject twice", [](auto& p) { p.Reject("x"); }, [](auto& p) { p.Reject("y"); }, false,
         "Promise.Reject ignored: the promise is already rejected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count of one error covers this case's second settle
        // alone.
        LogCapture log;
        Promise<int> p;
        std::vector<int> values;
        std::vector<std::string> messages;
        // One chain listens for both outcomes: a resolution fills values and leaves messages
        // empty, a rejection does the reverse.
        p.Then([&](int v) { values.push_back(v); }).Catch([&](const std::string& m) {
            messages.push_back(m);
        });
        c.first(p);
        c.second(p);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_EQ(p.IsResolved(), c.resolved);
        // The values 2 and "y" from the second settle must not show up here, nor may a callback
        // run twice.
        EXPECT_EQ(values, c.resolved ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(messages,
                  c.resolved ? std::vector<std::string>{} : std::vector<std::string>{"x"});
    }
}

TEST(PromiseChaining, ValuesFlowAndReturnedPromisesAreFollowed) {
    Promise<int> head;
    Promise<std::string> inner;
    std::string result;
    // Traced with 21: the first callback gives 42, the second stores "42" and returns inner, and
    // the third takes inner's string, not the promise, and appends "+inner". done stands for the
    // last link, so it settles only after that.
    Promise<> done = head.Then([](int v) { return v * 2; })
                         .Then([&](int v) {
                             result = std::to_string(v);
                             return inner;
                         })
                         .Then([&](const std::string& s) { result += "+" + s; });

    head.Resolve(21);
    EXPECT_EQ(result, "42");
    EXPECT_TRUE(done.IsPending()) << "waits for the promise the callback returned";

    inner.Resolve("inner");
    EXPECT_EQ(result, "42+inner");
    EXPECT_TRUE(done.IsResolved());
}

TEST(PromiseChaining, AFollowedPromiseThatIsAlreadySettledSettlesTheChainAtOnce) {
    int seen = 0;
    // Both promises are settled before Then is called, so the whole chain completes within this
    // one statement.
    Promise<>::Resolved().Then([] { return Promise<int>::Resolved(5); }).Then([&](int v) {
        seen = v;
    });
    EXPECT_EQ(seen, 5);
}

TEST(PromiseRejection, PropagatesDownTheChainPastThenCallbacksToCatch) {
    // The rejection starts at the head, or in a promise that a callback returned.
    Promise<int> failing;
    // build returns the promise that the common chain is attached to, and trigger then causes the
    // rejection. The two are separate because the chain must be in place before anything fails.
    struct Case {
        const char* name;
        std::function<Promise<int>(const Promise<int>&)> build;
        std::function<void(const Promise<int>&)> trigger;
    };
    const std::vector<Case> cases = {
        {"at the head", [](const Promise<int>& head) { return head; },
         [](const Promise<int>& head) { head.Reject("save not found"); }},
        {"in a followed promise",
         [&](const Promise<int>& head) { return head.Then([&](int) { return failing; }); },
         [&](const Promise<int>& head) {
             // Resolving head first runs the callback that returns failing, and the chain then
             // waits on it. Only after that does the rejection travel through a followed promise.
             head.Resolve(1);
             failing.Reject("save not found");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Promise<int> head;
        int thenCalls = 0;
        std::string caught;
        c.build(head)
            .Then([&](int v) {
                // Neither this callback nor the next may run: a rejection skips Then callbacks,
                // whether or not they take a value.
                ++thenCalls;
                return v;
            })
            .Then([&] { ++thenCalls; })
            .Catch([&](const std::string& m) { caught = m; });
        c.trigger(head);
        EXPECT_EQ(thenCalls, 0);
        EXPECT_EQ(caught, "save not found");
    }
}

TEST(PromiseRejection, CatchRecoversAndPassesResolutionsThrough) {
    int recovered = 0;
    // The handler's return value resolves the promise that Catch gave back, so the Then after it
    // sees 9 as an ordinary value.
    Promise<int>::Rejected("no record")
        .Catch([](const std::string&) { return 9; })
        .Then([&](int v) { recovered = v; });
    EXPECT_EQ(recovered, 9);

    int handlerCalls = 0;
    int passed = 0;
    Promise<int>::Resolved(4)
        .Catch([&](const std::string&) {
            // The handler would return 0, so a passed value of 4 shows that the resolution went
            // around it.
            ++handlerCalls;
            return 0;
        })
        .Then([&](int v) { passed = v; });
    EXPECT_EQ(handlerCalls, 0);
    EXPECT_EQ(passed, 4);

    bool continued = false;
    // A handler that returns nothing also counts as recovery, and the chain goes on without a
    // value.
    Promise<>::Rejected("cancelled").Catch([](const std::string&) {}).Then([&] {
        continued = true;
    });
    EXPECT_TRUE(continued);
}

TEST(PromiseRejection, AnUnhandledRejectionIsReportedWhenThePromiseGoes) {
    LogCapture log;
    {
        // Then takes the rejection over to its own promise, which has no Catch. The temporaries
        // die at the end of the statement, and the warning has to be there by the time the block
        // is left.
        Promise<>::Rejected("lost").Then([] {});
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Promise rejected and never handled: lost"));
    // Drops the first warning, so the zero count below speaks for the handled rejection alone.
    log.Clear();
    {
        Promise<>::Rejected("seen").Catch([](const std::string&) {});
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(PromiseAll, ResolvesOnceEveryPromiseHasAndAtOnceForNone) {
    // With no inputs there is nothing to wait for, so the result is not left pending.
    EXPECT_TRUE(Promise<>::All({}).IsResolved());

    Promise<> a, b;
    // The resolved entry counts at once, which leaves a and b open. They are settled in reverse
    // list order to show that only completion matters, not position.
    std::vector<Promise<>> list = {a, Promise<>::Resolved(), b};
    int calls = 0;
    Promise<> all = Promise<>::All(list);
    all.Then([&] { ++calls; });
    b.Resolve();
    EXPECT_TRUE(all.IsPending());
    a.Resolve();
    EXPECT_TRUE(all.IsResolved());
    EXPECT_EQ(calls, 1);
}

TEST(PromiseAll, RejectsWithTheFirstRejectionAndIgnoresTheRestQuietly) {
    LogCapture log;
    Promise<> a, b, c;
    std::string caught;
    Promise<> all = Promise<>::All({a, b, c});
    all.Catch([&](const std::string& m) { caught = m; });
    // One resolution is not enough to settle the result; b then rejects it with "first", and c
    // arrives when the outcome is already fixed.
    a.Resolve();
    b.Reject("first");
    c.Reject("second");
    EXPECT_TRUE(all.IsRejected());
    EXPECT_EQ(caught, "first");
    // A second Reject on the same promise would log an error, so All has to drop late rejections
    // without going through that report.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(PromiseReentrancy, ACallbackMayUseItsOwnPromise) {
    LogCapture log;
    Promise<int> p;
    std::vector<std::string> trace;
    p.Then([&](int v) {
        trace.push_back("outer" + std::to_string(v));
        // p is already resolved here, so the nested callback runs before this line returns. That
        // puts "nested1" ahead of "second", which was registered earlier but is still waiting its
        // turn.
        p.Then([&](int w) { trace.push_back("nested" + std::to_string(w)); });
        p.Resolve(99);  // already resolved: reported, ignored
    });
    p.Then([&] { trace.push_back("second"); });
    p.Resolve(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer1", "nested1", "second"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(PromiseReentrancy, ACallbackMayDropTheLastHandleToItsPromise) {
    // Under ASan this shows the value the callbacks read outlives the handle being reset.
    auto owner = std::make_unique<Promise<std::string>>();
    std::vector<std::string> seen;
    owner->Then([&](const std::string& s) {
        // Destroys the handle that the callbacks were registered through, while the first of them
        // is still reading s and the second has yet to run.
        owner.reset();
        seen.push_back(s);
    });
    owner->Then([&](const std::string& s) { seen.push_back(s); });
    // A second handle to the same promise, so that Resolve is not called on the very object the
    // first callback deletes.
    Promise<std::string> resolver = *owner;
    resolver.Resolve("text that lives on the heap, longer than any small buffer");
    resolver = Promise<std::string>();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1], "text that lives on the heap, longer than any small buffer");

    // In this half the unique_ptr owns the sole handle and Then runs the callback at once, so the
    // reset destroys the object whose Then is still executing.
    auto resolved = std::make_unique<Promise<std::string>>(
        Promise<std::string>::Resolved("another value that is long enough to allocate"));
    std::string late;
    resolved->Then([&](const std::string& s) {
        resolved.reset();
        late = s;
    });
    EXPECT_EQ(late, "another value that is long enough to allocate");
}

TEST(PromiseMisuse, AMovedFromHandleReportsAndYieldsARejection) {
    LogCapture log;
    Promise<int> p;
    Promise<int> taken = std::move(p);
    p.Resolve(1);  // NOLINT(bugprone-use-after-move): the point of the test
    // An empty handle is in none of the three states, so code that tests only one of them must not
    // infer another from a false answer.
    EXPECT_FALSE(p.IsPending() || p.IsResolved() || p.IsRejected());
    std::string caught;
    // Then on the empty handle returns a rejected promise, so Catch receives the message
    // immediately. Resolve and Then each log once, which makes the two errors counted below.
    p.Then([](int) {}).Catch([&](const std::string& m) { caught = m; });
    EXPECT_EQ(caught, "Promise.Then called on an empty (moved-from) promise");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(taken.IsPending());
}

}  // namespace
