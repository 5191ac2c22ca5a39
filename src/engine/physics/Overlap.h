#pragma once
// Exact overlap tests between the volumes of one step (touching counts as overlapping).
// Boxes turn only about y, so box tests split into an x-z rectangle test and a y interval.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderPoses.h"

namespace engine::Overlap {

inline bool Spheres(float dx, float dy, float dz, float ra, float rb) {
    float r = ra + rb;
    return dx * dx + dy * dy + dz * dz <= r * r;
}

// d is the sphere centre minus the box centre.
inline bool SphereBox(float dx, float dy, float dz, float r, const BoxShape& b) {
    float lx = std::fabs(dx * b.cos - dz * b.sin);
    float lz = std::fabs(dx * b.sin + dz * b.cos);
    float ly = std::fabs(dy);
    float qx = lx > b.hx ? lx - b.hx : 0.0f;
    float qy = ly > b.hy ? ly - b.hy : 0.0f;
    float qz = lz > b.hz ? lz - b.hz : 0.0f;
    return qx * qx + qy * qy + qz * qz <= r * r;
}

// Separating axes in x-z: the two axes of each rectangle. d is b's centre minus a's.
inline bool Boxes(float dx, float dy, float dz, const BoxShape& a, const BoxShape& b) {
    if (std::fabs(dy) > a.hy + b.hy) return false;
    // Axes as (x, z): right = (cos, -sin), forward = (sin, cos).
    const float axes[4][2] = {{a.cos, -a.sin}, {a.sin, a.cos}, {b.cos, -b.sin}, {b.sin, b.cos}};
    for (const auto& l : axes) {
        float ra = a.hx * std::fabs(a.cos * l[0] - a.sin * l[1]) +
                   a.hz * std::fabs(a.sin * l[0] + a.cos * l[1]);
        float rb = b.hx * std::fabs(b.cos * l[0] - b.sin * l[1]) +
                   b.hz * std::fabs(b.sin * l[0] + b.cos * l[1]);
        if (std::fabs(dx * l[0] + dz * l[1]) > ra + rb) return false;
    }
    return true;
}

// Two volumes given by radius-or-box: ra / rb is the sphere radius when boxA / boxB is -1,
// else the box index. d is b's centre minus a's.
inline bool Shapes(float dx, float dy, float dz, float ra, std::int32_t boxA, float rb,
                   std::int32_t boxB, const std::vector<BoxShape>& boxes) {
    if (boxA < 0 && boxB < 0) return Spheres(dx, dy, dz, ra, rb);
    if (boxA < 0) return SphereBox(-dx, -dy, -dz, ra, boxes[boxB]);
    if (boxB < 0) return SphereBox(dx, dy, dz, rb, boxes[boxA]);
    return Boxes(dx, dy, dz, boxes[boxA], boxes[boxB]);
}

// Two volumes of one step.
inline bool Test(const Volume& a, const Volume& b, const std::vector<BoxShape>& boxes) {
    return Shapes(b.x - a.x, b.y - a.y, b.z - a.z, a.ex, a.box, b.ex, b.box, boxes);
}

}  // namespace engine::Overlap
