#pragma once
// A box trigger volume. It turns with the object's yaw only (rotation about the vertical
// axis); pitch and roll are ignored, which suits upright game objects. Its size scales with
// the absolute world scale per axis.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public ClonableComponent<BoxCollider, Collider> {
  public:
    BoxCollider() : ClonableComponent(ColliderShape::Kind::Box) { SetSize(Vector3::One()); }
    explicit BoxCollider(Vector3 size) : BoxCollider() { SetSize(size); }

    // Full edge lengths in local space before scale; negative lengths count as 0.
    Vector3 Size() const { return Shape().size; }
    void SetSize(Vector3 size) {
        auto clamp = [](float v) { return v > 0.0f ? v : 0.0f; };
        SetShapeSize({clamp(size.x), clamp(size.y), clamp(size.z)});
    }
};

}  // namespace engine
