#pragma once
// The shared state behind promise handles: status, value or rejection message, the continuations
// waiting for it, and the reference counts that the cycle collector reads. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine::detail {

class PromiseContinuation;

enum class PromiseStatus : std::uint8_t { Pending, Resolved, Rejected };

// When the continuations of a settling promise run. `Now` runs them before the call returns.
// `FromContinuation`, for a settle that is the last act of a continuation, hands them to the loop
// already running continuations, which runs them next: the same order, with a flat stack however
// long the chain.
enum class SettleMode : std::uint8_t { Now, FromContinuation };

class PromiseStateBase {
  public:
    PromiseStateBase() = default;
    PromiseStateBase(const PromiseStateBase&) = delete;
    PromiseStateBase& operator=(const PromiseStateBase&) = delete;
    virtual ~PromiseStateBase();

    PromiseStatus Status() const { return _status; }
    bool IsPending() const { return _status == PromiseStatus::Pending; }
    // Empty unless rejected.
    const std::string& RejectionMessage() const;

    // Runs the continuation when settled, otherwise keeps it until the state settles.
    void Attach(std::unique_ptr<PromiseContinuation> continuation,
                SettleMode mode = SettleMode::Now);
    // False, changing nothing, when already settled.
    bool TryReject(std::string message, SettleMode mode = SettleMode::Now);

    // Handle counting. Release frees the state at zero, and looks for an unreachable cycle when
    // only continuations still hold it.
    void Retain() { ++_refs; }
    static void Release(PromiseStateBase* state);

  protected:
    // Marks the state settled and runs the queued continuations in the order they were added.
    bool Settle(PromiseStatus status, SettleMode mode);

  private:
    friend class PromiseCycleCollector;

    // Runs `list` (continuations chained through Next()) with this state as their source.
    void Schedule(PromiseContinuation* list, SettleMode mode);
    // Runs the scheduled lists above `base`, newest first, so a chain runs depth first.
    static void RunScheduled(std::size_t base);

    // Unlinks every queued continuation (its edges stop counting as internal) and returns the
    // list, chained through Next().
    PromiseContinuation* DetachContinuations();

    std::uint32_t _refs = 0;          // every handle, wherever it lives
    std::uint32_t _internalRefs = 0;  // handles inside continuations queued on pending states
    std::uint32_t _trialRefs = 0;     // scratch of the cycle collector
    PromiseStatus _status = PromiseStatus::Pending;
    std::uint8_t _mark = 0;  // scratch of the cycle collector
    bool _observed = false;  // some continuation saw the outcome
    PromiseContinuation* _first = nullptr;
    PromiseContinuation* _last = nullptr;
    std::unique_ptr<std::string> _rejection;  // rare, so kept out of line
};

template <class T>
class PromiseState final : public PromiseStateBase {
  public:
    bool TryResolve(T value, SettleMode mode = SettleMode::Now) {
        if (!IsPending()) return false;
        _value.emplace(std::move(value));
        return Settle(PromiseStatus::Resolved, mode);
    }
    // Only when resolved.
    const T& Value() const { return *_value; }

  private:
    std::optional<T> _value;
};

template <>
class PromiseState<void> final : public PromiseStateBase {
  public:
    bool TryResolve(SettleMode mode = SettleMode::Now) {
        return IsPending() && Settle(PromiseStatus::Resolved, mode);
    }
};

}  // namespace engine::detail
