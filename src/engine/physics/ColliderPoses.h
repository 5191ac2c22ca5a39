#pragma once
// The world-space shape of a collider for one fixed step, as the pose reader fills it and as
// the broadphase keeps it.
#include <cstdint>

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

// One reporting volume of a step, everything a pair test reads side by side (40 bytes), so the
// grid's passes stream records instead of gathering from parallel arrays.
struct Volume {
    float x, y, z;       // centre
    float ex, ey, ez;    // bounding-box half extents; a sphere's radius is ex
    std::int32_t box;    // index into the step's boxes, -1 for a sphere
    std::int32_t owner;  // instance id of the collider's object
    std::uint32_t slot;  // stable collider id used in pair keys
    std::uint8_t group;  // layer * 2 + isTrigger, the collision-matrix row
};

}  // namespace engine
