#include "engine/scene/ObjectAllocator.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kClasses = ObjectAllocator::MaxPooledSize / ObjectAllocator::Granularity;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    // The unused tail of the newest chunk: handed out front to back, so creation order is
    // memory order.
    char* bump = nullptr;
    char* end = nullptr;
};

std::array<SizeClass, kClasses>& Classes() {
    static std::array<SizeClass, kClasses> classes;
    return classes;
}

std::size_t ClassOf(std::size_t bytes) {
    return (bytes + ObjectAllocator::Granularity - 1) / ObjectAllocator::Granularity - 1;
}

}  // namespace

void* ObjectAllocator::Allocate(std::size_t bytes) {
    if (!Enabled() || bytes == 0 || bytes > MaxPooledSize) return ::operator new(bytes);
    const std::size_t index = ClassOf(bytes);
    SizeClass& c = Classes()[index];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        return block;
    }
    const std::size_t size = (index + 1) * Granularity;
    if (c.bump == nullptr || c.bump + size > c.end) {
        // Chunks are never released: the scene reuses them for the next objects of the size.
        c.bump = static_cast<char*>(::operator new(ChunkBytes));
        c.end = c.bump + ChunkBytes;
    }
    void* block = c.bump;
    c.bump += size;
    return block;
}

void ObjectAllocator::Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) return;
    if (!Enabled() || bytes == 0 || bytes > MaxPooledSize) {
        ::operator delete(block);
        return;
    }
    SizeClass& c = Classes()[ClassOf(bytes)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = c.free;
    c.free = freed;
}

}  // namespace engine
