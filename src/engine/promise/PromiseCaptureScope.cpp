#include "engine/promise/PromiseCaptureScope.h"

#include <utility>

namespace engine::detail {
namespace {
PromiseCaptureScope* g_current = nullptr;
}

PromiseCaptureScope::PromiseCaptureScope(const void* begin, std::size_t size)
    : _begin(reinterpret_cast<std::uintptr_t>(begin)), _end(_begin + size), _outer(g_current) {
    g_current = this;
}

PromiseCaptureScope::~PromiseCaptureScope() {
    g_current = _outer;
}

PromiseEdges PromiseCaptureScope::TakeEdges() {
    return std::exchange(_edges, PromiseEdges{});
}

void PromiseCaptureScope::NoteHandle(const void* handle, PromiseStateBase* state) {
    if (g_current == nullptr || state == nullptr) return;
    const auto address = reinterpret_cast<std::uintptr_t>(handle);
    // Only handles stored inline in the continuation count; one reached through a pointer (a heap
    // std::function, a shared_ptr) stays an outside reference, which can only keep things alive.
    if (address >= g_current->_begin && address < g_current->_end) g_current->_edges.Add(state);
}

}  // namespace engine::detail
