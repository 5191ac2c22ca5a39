#pragma once
// While a continuation is being built, notes every promise handle constructed inside its memory:
// those handles are the continuation's edges in the promise graph. Main thread only; scopes nest.
#include <cstddef>
#include <cstdint>

#include "engine/promise/PromiseEdges.h"

namespace engine::detail {

class PromiseStateBase;

class PromiseCaptureScope {
  public:
    PromiseCaptureScope(const void* begin, std::size_t size);
    ~PromiseCaptureScope();
    PromiseCaptureScope(const PromiseCaptureScope&) = delete;
    PromiseCaptureScope& operator=(const PromiseCaptureScope&) = delete;

    PromiseEdges TakeEdges();

    // Called by every handle copy or move; cheap when no scope is open.
    static void NoteHandle(const void* handle, PromiseStateBase* state);

  private:
    std::uintptr_t _begin;
    std::uintptr_t _end;
    PromiseCaptureScope* _outer;
    PromiseEdges _edges;
};

}  // namespace engine::detail
