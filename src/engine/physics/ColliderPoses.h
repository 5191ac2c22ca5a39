#pragma once
// The world-space shape of every registered collider for one fixed step, as dense arrays
// (structure of arrays) so the broadphase streams through positions without chasing objects.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// One collider's shape as its ReadPose fills it.
struct ColliderPose {
    Vector3 center;       // world position of the volume's centre
    Vector3 extents;      // half sizes of its world-axis bounding box
    bool isBox = false;   // false: a sphere whose radius is extents.x
    Vector3 halfSize;     // box half sizes along its own axes, world scale applied
    float yawCos = 1.0f;  // box orientation about y: local x is (cos, 0, -sin) in world
    float yawSin = 0.0f;
};

// A yawed box as the narrowphase reads it.
struct BoxShape {
    float hx, hy, hz;
    float cos, sin;
};

struct ColliderPoses {
    std::vector<float> x, y, z;       // centres
    std::vector<float> ex, ey, ez;    // bounding-box half extents; a sphere's radius is ex
    std::vector<std::int32_t> box;    // index into boxes, -1 for a sphere
    std::vector<std::uint8_t> group;  // layer * 2 + isTrigger, the collision-matrix row
    std::vector<std::uint32_t> slot;  // stable collider id used in pair keys
    std::vector<std::int32_t> owner;  // instance id of the collider's object
    std::vector<BoxShape> boxes;

    int Count() const { return static_cast<int>(x.size()); }

    // Sizes every array for n colliders and forgets the boxes; keeps the capacity.
    void Reset(int n) {
        auto size = static_cast<size_t>(n);
        x.resize(size), y.resize(size), z.resize(size), ex.resize(size), ey.resize(size);
        ez.resize(size), box.resize(size), group.resize(size), slot.resize(size);
        owner.resize(size);
        if (boxes.capacity() < size) boxes.reserve(size);  // at most one box per collider
        boxes.clear();
    }

    // Keeps a box's shape; returns its index for `box`.
    std::int32_t AddBox(const ColliderPose& p) {
        boxes.push_back({p.halfSize.x, p.halfSize.y, p.halfSize.z, p.yawCos, p.yawSin});
        return static_cast<std::int32_t>(boxes.size() - 1);
    }
};

}  // namespace engine
