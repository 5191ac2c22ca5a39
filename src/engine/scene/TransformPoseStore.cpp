#include "engine/scene/TransformPoseStore.h"

#include <new>

#include "engine/scene/ObjectAllocator.h"

namespace engine {
namespace {

struct Store {
    // Released records keep a link to the next free one in their first bytes.
    TransformPose* free = nullptr;
    TransformPose* bump = nullptr;
    TransformPose* end = nullptr;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

TransformPose* TransformPoseStore::Acquire() {
    // Under a sanitizer each record is its own allocation, so a stale pointer is caught.
    if (!ObjectAllocator::Enabled()) return new TransformPose();
    Store& s = TheStore();
    void* place;
    if (s.free) {
        place = s.free;
        s.free = *reinterpret_cast<TransformPose**>(s.free);
    } else {
        if (s.bump == s.end) {
            // Chunks live for the process: the next transforms reuse released records.
            s.bump = static_cast<TransformPose*>(::operator new (
                RecordsPerChunk * sizeof(TransformPose), std::align_val_t{alignof(TransformPose)}));
            s.end = s.bump + RecordsPerChunk;
        }
        place = s.bump++;
    }
    return new (place) TransformPose();
}

void TransformPoseStore::Release(TransformPose* pose) noexcept {
    if (!pose) return;
    if (!ObjectAllocator::Enabled()) {
        delete pose;
        return;
    }
    Store& s = TheStore();
    pose->~TransformPose();
    *reinterpret_cast<TransformPose**>(pose) = s.free;
    s.free = pose;
}

}  // namespace engine
