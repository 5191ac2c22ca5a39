#pragma once
// Work queued on a pending promise, run once when it settles. A continuation records which promise
// handles live inside it (its edges) so that cycles of pending promises can be freed.
#include <memory>
#include <optional>
#include <utility>

#include "engine/promise/PromiseCaptureScope.h"
#include "engine/promise/PromiseEdges.h"

namespace engine::detail {

class PromiseStateBase;

class PromiseContinuation {
  public:
    PromiseContinuation() = default;
    PromiseContinuation(const PromiseContinuation&) = delete;
    PromiseContinuation& operator=(const PromiseContinuation&) = delete;
    virtual ~PromiseContinuation() = default;

    // `source` is settled; it stays alive for the whole call.
    virtual void Run(PromiseStateBase& source) = 0;

    PromiseEdges& Edges() { return _edges; }
    PromiseContinuation*& Next() { return _next; }

  private:
    PromiseEdges _edges;
    PromiseContinuation* _next = nullptr;  // intrusive list of the owning state
};

// A continuation whose work is a callable taking the settled source state.
template <class Body>
class PromiseCallback final : public PromiseContinuation {
  public:
    // The body is built in place under a capture scope, so the handles it carries are seen
    // being constructed inside this object and become its edges.
    static std::unique_ptr<PromiseContinuation> Make(Body body) {
        std::unique_ptr<PromiseCallback> callback(new PromiseCallback());
        PromiseCaptureScope scope(callback.get(), sizeof(PromiseCallback));
        callback->_body.emplace(std::move(body));
        callback->Edges() = scope.TakeEdges();
        return callback;
    }

    void Run(PromiseStateBase& source) override { (*_body)(source); }

  private:
    PromiseCallback() = default;

    std::optional<Body> _body;
};

template <class Body>
std::unique_ptr<PromiseContinuation> MakeContinuation(Body body) {
    return PromiseCallback<Body>::Make(std::move(body));
}

}  // namespace engine::detail
