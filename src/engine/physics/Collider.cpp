#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() {
    Scene& scene = GetScene();
    // A scene built without an engine (some tests) has no physics; its colliders stay inert.
    if (scene.HasEngine()) scene.GetEngine().GetPhysics().Register(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Unregister(*this);
}

void Collider::ShapeChanged() {
    if (_world) _world->UpdateShape(*this);
}

void Collider::OnLayerChanged() {
    if (_world) _world->UpdateLayer(*this);
}

}  // namespace engine
