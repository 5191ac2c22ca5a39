/*
 * Keeps one count on the state for each handle pointing at it: a copy retains, a move hands its
 * count over, and both assignments swap with a temporary whose destructor releases the old state.
 */
#include "engine/promise/PromiseHandle.h"

#include <utility>

#include "engine/promise/PromiseCaptureScope.h"

namespace engine::detail {

PromiseHandle::PromiseHandle(const PromiseHandle& other) : _state(other._state) {
    if (_state == nullptr) return;
    _state->Retain();
    PromiseCaptureScope::NoteHandle(this, _state);
}

PromiseHandle::PromiseHandle(PromiseHandle&& other) noexcept
    : _state(std::exchange(other._state, nullptr)) {
    PromiseCaptureScope::NoteHandle(this, _state);
}

PromiseHandle& PromiseHandle::operator=(const PromiseHandle& other) {
    // Retains the new state before the old one is released, so self-assignment of a sole handle
    // takes the count 1, 2, 1 and never reaches zero.
    PromiseHandle copy(other);
    std::swap(_state, copy._state);
    return *this;
}

PromiseHandle& PromiseHandle::operator=(PromiseHandle&& other) noexcept {
    if (this != &other) {
        PromiseHandle taken(std::move(other));
        std::swap(_state, taken._state);
    }
    return *this;
}

PromiseHandle::~PromiseHandle() {
    if (_state != nullptr) PromiseStateBase::Release(_state);
}

}  // namespace engine::detail
