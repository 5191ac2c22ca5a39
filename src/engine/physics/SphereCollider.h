#pragma once
// A spherical trigger volume. The radius scales with the largest axis of the object's world
// scale, so a uniformly scaled object keeps a sphere.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public ClonableComponent<SphereCollider, Collider> {
  public:
    SphereCollider() : ClonableComponent(ColliderShape::Kind::Sphere) { SetRadius(0.5f); }
    explicit SphereCollider(float radius) : SphereCollider() { SetRadius(radius); }

    // Local radius before scale, never negative.
    float Radius() const { return Shape().size.x; }
    void SetRadius(float radius) { SetShapeSize({radius > 0.0f ? radius : 0.0f, 0.0f, 0.0f}); }
};

}  // namespace engine
