#pragma once
// A vector for per-step buffers that are sized up to the worst case, filled through raw
// pointers and cut to what was used. Growing within capacity leaves trivial elements
// uninitialised instead of zeroing them: at 100,000 colliders the zeroing alone was some
// 12 MB written per step.
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class NoInitAllocator : public std::allocator<T> {
  public:
    template <class U>
    struct rebind {
        using other = NoInitAllocator<U>;
    };

    NoInitAllocator() = default;
    template <class U>
    NoInitAllocator(const NoInitAllocator<U>&) noexcept {}  // NOLINT: rebinding

    template <class U>
    void construct(U* place) noexcept(noexcept(::new (static_cast<void*>(place)) U)) {
        ::new (static_cast<void*>(place)) U;  // default-, not value-initialised
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

template <class T>
using StepVector = std::vector<T, NoInitAllocator<T>>;

}  // namespace engine
