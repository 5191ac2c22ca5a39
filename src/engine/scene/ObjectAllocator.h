#pragma once
// Size-class slabs for scene objects. Objects of one size (a monster's transform, its
// collider, its behaviour) are carved from the same 64 KiB chunks in creation order, so a
// pass over thousands of them streams through memory instead of chasing heap scatter.
// Single-threaded like the scene; memory goes back to the slab, not to the system.
#include <cstddef>

namespace engine {

class ObjectAllocator {
  public:
    // Larger requests go to the global heap.
    static constexpr std::size_t MaxPooledSize = 512;
    static constexpr std::size_t Granularity = 16;
    static constexpr std::size_t ChunkBytes = 64 * 1024;

    static void* Allocate(std::size_t bytes);
    static void Free(void* block, std::size_t bytes) noexcept;
    // Off when a sanitizer watches the heap, so use-after-free of objects stays caught.
    static constexpr bool Enabled();
};

constexpr bool ObjectAllocator::Enabled() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

}  // namespace engine
