#pragma once
// A main-thread promise: settles once, resolved with a value (none for Promise<>) or rejected
// with a message, and runs its continuations synchronously at that moment, or at once when it
// has already settled.
//
// Main thread only. Cost: a handle is one pointer, copied by bumping a count; a default-made
// promise allocates its state (48 bytes plus the value). Then/Catch allocate the next promise and
// one continuation (about 80 bytes plus the callback's captures). Callbacks read the value by
// const reference; passing it on to a followed or caught promise copies it.
//
// Lifetime: a promise lives while a handle outside the promise graph (a variable, a tween, an
// event callback) reaches it, directly or through continuations. Releasing a handle to a pending
// promise that only continuations still hold walks the pending promises reachable from it and
// frees any that nothing outside can settle any more, so a callback capturing its own promise, or
// a chain capturing its head, does not leak. Handles reached through a pointer inside a callback
// (a heap std::function, a shared_ptr) count as outside ones.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/promise/PromiseContinuation.h"
#include "engine/promise/PromiseHandle.h"
#include "engine/promise/PromiseMisuse.h"
#include "engine/promise/PromiseState.h"

namespace engine {

template <class T = void>
class Promise;

namespace detail {

template <class R>
inline constexpr bool IsPromise = false;
template <class U>
inline constexpr bool IsPromise<Promise<U>> = true;

template <class R>
struct PromiseValueOf {
    using Type = R;
};
template <class U>
struct PromiseValueOf<Promise<U>> {
    using Type = U;
};

// Stands in for the parameter of Resolve(value) on Promise<>, which has none.
struct NoPromiseValue {};

// Calls a Then callback with the resolved value, or with nothing when it takes none.
template <class T, class F>
decltype(auto) InvokeWithValue(F& f, PromiseStateBase& source) {
    if constexpr (std::is_void_v<T>) {
        return std::invoke(f);
    } else if constexpr (std::is_invocable_v<F&, const T&>) {
        return std::invoke(f, static_cast<PromiseState<T>&>(source).Value());
    } else {
        static_assert(std::is_invocable_v<F&>,
                      "a Then callback takes the promised value (as const T&) or nothing");
        return std::invoke(f);
    }
}

template <class T, class F>
using ThenResult = std::decay_t<decltype(InvokeWithValue<T>(std::declval<F&>(),
                                                            std::declval<PromiseStateBase&>()))>;

}  // namespace detail

template <class T>
class Promise {
    using ValueArg = std::conditional_t<std::is_void_v<T>, detail::NoPromiseValue, T>;

  public:
    // Pending.
    Promise() : _handle(new detail::PromiseState<T>()) {}

    static Promise Resolved() requires std::is_void_v<T> {
        Promise promise;
        promise.SettleResolved();
        return promise;
    }
    static Promise Resolved(ValueArg value) requires(!std::is_void_v<T>) {
        Promise promise;
        promise.SettleResolved(std::move(value));
        return promise;
    }
    static Promise Rejected(std::string message) {
        Promise promise;
        promise.SettleRejected(std::move(message));
        return promise;
    }

    // Settles and runs the continuations. A promise settles once: a later Resolve or Reject is
    // logged as an error and ignored.
    void Resolve() const requires std::is_void_v<T> {
        if (State() == nullptr || !State()->TryResolve()) detail::ReportMisuse("Resolve", State());
    }
    void Resolve(ValueArg value) const requires(!std::is_void_v<T>) {
        if (State() == nullptr || !State()->TryResolve(std::move(value)))
            detail::ReportMisuse("Resolve", State());
    }
    void Reject(std::string message) const {
        if (State() == nullptr || !State()->TryReject(std::move(message)))
            detail::ReportMisuse("Reject", State());
    }

    // A moved-from handle is none of these.
    bool IsPending() const { return Is(detail::PromiseStatus::Pending); }
    bool IsResolved() const { return Is(detail::PromiseStatus::Resolved); }
    bool IsRejected() const { return Is(detail::PromiseStatus::Rejected); }

    // `onResolved` takes the value (const T&) or nothing, and returns nothing, a value, or a
    // promise, which the returned promise follows. A rejection skips it and passes down the chain.
    template <class F>
    auto Then(F&& onResolved) const {
        using Fn = std::decay_t<F>;
        using R = detail::ThenResult<T, Fn>;
        using Next = Promise<typename detail::PromiseValueOf<R>::Type>;
        Next next;
        if (State() == nullptr) {
            detail::ReportMisuse("Then", nullptr);
            next.SettleRejected(detail::EmptyPromiseMessage("Then"));
            return next;
        }
        State()->Attach(detail::MakeContinuation(
            [fn = Fn(std::forward<F>(onResolved)), next](detail::PromiseStateBase& source) mutable {
                if (source.Status() == detail::PromiseStatus::Rejected) {
                    next.SettleRejected(source.RejectionMessage());
                } else if constexpr (std::is_void_v<R>) {
                    detail::InvokeWithValue<T>(fn, source);
                    next.SettleResolved();
                } else if constexpr (detail::IsPromise<R>) {
                    next.Follow(detail::InvokeWithValue<T>(fn, source));
                } else {
                    next.SettleResolved(detail::InvokeWithValue<T>(fn, source));
                }
            }));
        return next;
    }

    // `onRejected` takes the message. A resolution passes through untouched; a rejection is
    // recovered by the callback's result: nothing (Promise<> only), a value, or a promise.
    template <class F>
    Promise Catch(F&& onRejected) const {
        using Fn = std::decay_t<F>;
        static_assert(std::is_invocable_v<Fn&, const std::string&>,
                      "a Catch callback takes the rejection message (const std::string&)");
        using R = std::decay_t<std::invoke_result_t<Fn&, const std::string&>>;
        static_assert(std::is_same_v<R, Promise> ||
                          (std::is_void_v<T> ? std::is_void_v<R> : std::is_convertible_v<R, T>),
                      "a Catch on Promise<T> returns the replacement value (or a Promise<T>)");
        Promise next;
        if (State() == nullptr) {
            detail::ReportMisuse("Catch", nullptr);
            next.SettleRejected(detail::EmptyPromiseMessage("Catch"));
            return next;
        }
        State()->Attach(detail::MakeContinuation(
            [fn = Fn(std::forward<F>(onRejected)), next](detail::PromiseStateBase& source) mutable {
                if (source.Status() == detail::PromiseStatus::Resolved) {
                    next.SettleFrom(source);
                } else if constexpr (std::is_void_v<R>) {
                    std::invoke(fn, source.RejectionMessage());
                    next.SettleResolved();
                } else if constexpr (detail::IsPromise<R>) {
                    next.Follow(std::invoke(fn, source.RejectionMessage()));
                } else {
                    next.SettleResolved(std::invoke(fn, source.RejectionMessage()));
                }
            }));
        return next;
    }

    // Resolves once every promise of the list has (at once for an empty list); rejects with the
    // first rejection.
    static Promise All(std::span<const Promise> promises) requires std::is_void_v<T> {
        Promise all;
        if (promises.empty()) {
            all.SettleResolved();
            return all;
        }
        auto remaining = std::make_shared<std::size_t>(promises.size());
        for (const Promise& promise : promises) {
            if (promise.State() == nullptr) {
                detail::ReportMisuse("All", nullptr);
                all.SettleRejected(detail::EmptyPromiseMessage("All"));
                continue;
            }
            promise.State()->Attach(
                detail::MakeContinuation([all, remaining](detail::PromiseStateBase& source) {
                    if (source.Status() == detail::PromiseStatus::Rejected)
                        all.SettleRejected(source.RejectionMessage());
                    else if (--*remaining == 0)
                        all.SettleResolved();
                }));
        }
        return all;
    }
    static Promise All(std::initializer_list<Promise> promises) requires std::is_void_v<T> {
        return All(std::span<const Promise>(promises.begin(), promises.size()));
    }

  private:
    template <class>
    friend class Promise;

    detail::PromiseState<T>* State() const {
        return static_cast<detail::PromiseState<T>*>(_handle.State());
    }
    bool Is(detail::PromiseStatus status) const {
        return State() != nullptr && State()->Status() == status;
    }

    // Chain settling: the last act of a continuation, or of making a fresh promise (which has
    // nothing to run yet). Quiet when already settled, e.g. an All after its first rejection.
    static constexpr auto Chained = detail::SettleMode::FromContinuation;
    void SettleResolved() const requires std::is_void_v<T> { State()->TryResolve(Chained); }
    void SettleResolved(ValueArg value) const requires(!std::is_void_v<T>) {
        State()->TryResolve(std::move(value), Chained);
    }
    void SettleRejected(std::string message) const {
        State()->TryReject(std::move(message), Chained);
    }

    // Settles like `source`, a settled state of the same type.
    void SettleFrom(detail::PromiseStateBase& source) const {
        if (source.Status() == detail::PromiseStatus::Rejected)
            SettleRejected(source.RejectionMessage());
        else if constexpr (std::is_void_v<T>)
            SettleResolved();
        else
            SettleResolved(static_cast<detail::PromiseState<T>&>(source).Value());
    }

    // Settles like `inner` once it settles: how a callback that returns a promise is flattened.
    void Follow(const Promise& inner) const {
        if (inner.State() == nullptr) {
            detail::ReportMisuse("Then", nullptr);
            SettleRejected(detail::EmptyPromiseMessage("Then"));
            return;
        }
        inner.State()->Attach(
            detail::MakeContinuation(
                [next = *this](detail::PromiseStateBase& source) { next.SettleFrom(source); }),
            Chained);
    }

    detail::PromiseHandle _handle;
};

}  // namespace engine
