#pragma once
// What a collider's volume is, kept as plain data so the physics world can hold a copy of it
// next to each running collider and read poses without touching the component.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

class Transform;
struct ColliderPose;

struct ColliderShape {
    enum class Kind : std::uint8_t { Sphere, Box };

    Kind kind = Kind::Sphere;
    bool isTrigger = false;
    Vector3 center;  // local offset from the object's origin
    Vector3 size;    // sphere: radius in x; box: edge lengths. Local, before scale.
};

// The volume's world pose under this transform: a sphere's radius scales with the largest
// axis of the world scale; a box scales per axis and turns with the object's yaw only.
void ReadColliderPose(const ColliderShape& shape, const Transform& transform, ColliderPose& pose);
// The box part of ReadColliderPose, given the world centre, scale and rotation it read.
void BoxColliderPose(const ColliderShape& shape, Vector3 center, Vector3 scale,
                     const struct Quaternion& rotation, ColliderPose& pose);

}  // namespace engine
