#pragma once
// Base of the trigger volumes (SphereCollider, BoxCollider). A running collider (enabled, on an
// active object) is registered with the engine's PhysicsWorld, which reports its overlaps.
//
// Contact rules:
// - A pair is reported when the two objects' layers collide (PhysicsWorld::SetLayerCollision)
//   and at least one of the two colliders IsTrigger; two solid colliders never report, as
//   there is no solid response here. Colliders on the same object never pair.
// - OnTriggerEnter / OnTriggerExit go to every component of both objects (enabled or not, as
//   in a host engine), each receiving the other collider.
// - Leaving: when a collider stops running (component disabled, object deactivated, or
//   destroyed), each pair it was in ends at once, inside its OnDisable: the other side gets
//   OnTriggerExit while this collider and its object are still valid; the leaving side gets
//   nothing. Coming back while overlapping gives a fresh Enter at the next fixed step. After
//   an object is destroyed nothing is ever reported about it.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
  public:
    ~Collider() override = default;

    // Offset of the volume from the object's origin, in the object's local space.
    Vector3 Center() const { return _shape.center; }
    void SetCenter(Vector3 center) {
        _shape.center = center;
        ShapeChanged();
    }
    // False by default, as in a host engine: mark trigger volumes explicitly.
    bool IsTrigger() const { return _shape.isTrigger; }
    void SetIsTrigger(bool isTrigger) {
        _shape.isTrigger = isTrigger;
        ShapeChanged();
    }

    // What a contact callback wants to know about the other side.
    int GetLayer() const { return GetGameObject().GetLayer(); }
    InstanceId GetObjectId() const { return GetGameObject().GetInstanceID(); }
    const std::string& GetTag() const { return GetGameObject().GetTag(); }
    bool CompareTag(std::string_view tag) const { return GetGameObject().CompareTag(tag); }

    // True while the world reports contacts for this collider.
    bool IsRegistered() const { return _world != nullptr; }

  protected:
    explicit Collider(ColliderShape::Kind kind) {
        _shape.kind = kind;
        SetReceivesFrameCallbacks(false);
    }
    // A copy has the same shape and flags and is not registered anywhere yet.
    Collider(const Collider& other) : Component(other), _shape(other._shape) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

    const ColliderShape& Shape() const { return _shape; }
    void SetShapeSize(Vector3 size) {
        _shape.size = size;
        ShapeChanged();
    }

  private:
    friend class PhysicsWorld;

    // The world keeps a copy of the shape beside its collider list.
    void ShapeChanged();

    ColliderShape _shape;
    PhysicsWorld* _world = nullptr;
    std::uint32_t _slot = 0;  // stable id in the world's pair keys while registered
};

}  // namespace engine
