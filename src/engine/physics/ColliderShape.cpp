#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderPoses.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Yaw from the forward axis on the ground; an object facing straight up or down takes it
// from its right axis instead. Returns (cos, sin) of the turn about y.
void Yaw(const Quaternion& rotation, float& c, float& s) {
    Vector3 f = rotation * Vector3::Forward();
    c = f.z, s = f.x;
    float len = std::sqrt(c * c + s * s);
    if (len < 1e-4f) {
        Vector3 r = rotation * Vector3::Right();
        c = r.x, s = -r.z;
        len = std::sqrt(c * c + s * s);
    }
    if (len < 1e-4f) {
        c = 1.0f, s = 0.0f;
    } else {
        c /= len, s /= len;
    }
}

}  // namespace

void ReadColliderPose(const ColliderShape& shape, const Transform& transform, ColliderPose& pose) {
    // Most volumes sit on their object's origin; skip the full point transform for them.
    pose.center = shape.center == Vector3::Zero() ? transform.Position()
                                                  : transform.TransformPoint(shape.center);
    const Vector3 scale = transform.LossyScale();
    if (shape.kind == ColliderShape::Kind::Sphere) {
        float r =
            shape.size.x * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
        pose.extents = {r, r, r};
        pose.isBox = false;
        return;
    }
    BoxColliderPose(shape, pose.center, scale, transform.Rotation(), pose);
}

void BoxColliderPose(const ColliderShape& shape, Vector3 center, Vector3 scale,
                     const Quaternion& rotation, ColliderPose& pose) {
    pose.center = center;
    float c, s;
    Yaw(rotation, c, s);
    const Vector3 h = {0.5f * shape.size.x * std::fabs(scale.x),
                       0.5f * shape.size.y * std::fabs(scale.y),
                       0.5f * shape.size.z * std::fabs(scale.z)};
    pose.isBox = true;
    pose.halfSize = h;
    pose.yawCos = c;
    pose.yawSin = s;
    pose.extents = {std::fabs(c) * h.x + std::fabs(s) * h.z, h.y,
                    std::fabs(s) * h.x + std::fabs(c) * h.z};
}

}  // namespace engine
