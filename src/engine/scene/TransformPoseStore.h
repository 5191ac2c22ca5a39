#pragma once
// The local poses of every transform, one cache line each, carved from chunks in creation
// order. Passes over thousands of moving objects (the chase, the trigger step) then read one
// dense line per object instead of two scattered ones inside the transform objects.
// Records never move, so a transform keeps a plain pointer to its own.
#include <cstddef>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

struct alignas(64) TransformPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    Transform* parent = nullptr;
};

class TransformPoseStore {
  public:
    static constexpr std::size_t RecordsPerChunk = 1024;  // 64 KiB

    // A fresh identity pose with no parent.
    static TransformPose* Acquire();
    static void Release(TransformPose* pose) noexcept;
};

}  // namespace engine
