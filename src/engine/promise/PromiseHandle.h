#pragma once
// A counted reference to a promise state: one pointer, copied by bumping the count. Copies and
// moves report themselves to an open capture scope, which is how continuations learn their edges.
#include "engine/promise/PromiseState.h"

namespace engine::detail {

class PromiseHandle {
  public:
    PromiseHandle() = default;
    // Takes a freshly made state.
    explicit PromiseHandle(PromiseStateBase* state) : _state(state) {
        if (_state != nullptr) _state->Retain();
    }
    PromiseHandle(const PromiseHandle& other);
    PromiseHandle(PromiseHandle&& other) noexcept;
    PromiseHandle& operator=(const PromiseHandle& other);
    PromiseHandle& operator=(PromiseHandle&& other) noexcept;
    ~PromiseHandle();

    // Null after a move.
    PromiseStateBase* State() const { return _state; }

  private:
    PromiseStateBase* _state = nullptr;
};

}  // namespace engine::detail
