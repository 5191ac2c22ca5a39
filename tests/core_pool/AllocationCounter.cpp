/*
 * Replaces the global allocation operators for the program it is linked into and counts calls
 * while a counter is alive. Construction zeroes the total and starts counting; destruction stops
 * it. The state is global and unsynchronised, so counters must not overlap.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

bool g_counting = false;
int g_allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    // Operator new may not return null for size 0, while malloc may, so one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Aligned requests too: polymorphic memory resources ask for them.
void* operator new(std::size_t size, std::align_val_t align) {
    if (g_counting) ++g_allocations;
    auto alignment = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment for aligned_alloc: 20 bytes at alignment 16 become
    // 32.
    std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace pool_test {

AllocationCounter::AllocationCounter() {
    g_allocations = 0;
    g_counting = true;
}
AllocationCounter::~AllocationCounter() {
    g_counting = false;
}
int AllocationCounter::Count() const {
    return g_allocations;
}

}  // namespace pool_test
