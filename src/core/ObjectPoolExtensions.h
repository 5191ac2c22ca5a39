#pragma once
// What game code calls to pool views: each call goes to the scene's ObjectPool, which is made
// on first use in the current scene.
#include "core/ObjectPool.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace core {

class ObjectPoolExtensions {
  public:
    static void CreatePool(engine::Component& prefab, int initialPoolSize);
    // Removes the template's pool and destroys its idle copies.
    static void RemovePool(const engine::Component& prefab);

    // `position` and `rotation` are local to `parent`. nullptr when no pool can be made (no
    // current scene) or the template cannot be copied.
    template <class T>
    static T* Spawn(T& prefab, engine::Transform* parent,
                    engine::Vector3 position = engine::Vector3::Zero(),
                    engine::Quaternion rotation = engine::Quaternion::Identity()) {
        ObjectPool* pool = ObjectPool::Instance();
        return pool ? pool->Spawn(prefab, parent, position, rotation) : nullptr;
    }
    template <class T>
    static T* CreatePoolAndSpawn(T& prefab, engine::Transform* parent, engine::Vector3 position,
                                 engine::Quaternion rotation, int initialPoolSize) {
        CreatePool(prefab, initialPoolSize);
        return Spawn(prefab, parent, position, rotation);
    }

    // Nothing for null, or while no pool exists (so shutting down creates none).
    static void Recycle(engine::Component* component, float delay = 0.0f);

    // Detaches every child of `parent` and recycles it by its transform: children spawned from
    // a Transform template go back to their pool, other objects are destroyed.
    static void Clear(engine::Transform& parent);
};

}  // namespace core
