/*
 * Lends out copies of template components and parks them inactive under its own transform between
 * uses. CreatePool registers a template and fills its queue; SpawnCopy takes from that queue or
 * falls back to MakeCopy, and RecycleNow puts the copy back. Two shared tables tell a copy's
 * state: in _spawnedObjects it is out, in _allPooledIds alone it is idle, and in neither it is
 * foreign and gets destroyed on recycling. Delayed recycling reaches the same RecycleNow through
 * the engine's tweens.
 */
#include "core/ObjectPool.h"

#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace core {
namespace {

// The component of `copy` that was cloned from `prefab`: same type, same rank among the
// components of that type (components that cannot be copied are left out of a copy).
engine::Component* Counterpart(const engine::Component& prefab, const engine::GameObject& copy) {
    const std::type_info& type = typeid(prefab);
    const engine::GameObject& original = prefab.GetGameObject();
    int rank = 0;
    for (int i = 0; i < original.ComponentCount(); ++i) {
        const engine::Component& c = original.GetComponentAt(i);
        if (&c == &prefab) break;
        if (typeid(c) == type && !c.IsDestroying()) ++rank;
    }
    for (int i = 0; i < copy.ComponentCount(); ++i) {
        engine::Component& c = copy.GetComponentAt(i);
        // Other types leave rank untouched. If the prefab is the second of its type, rank is 1:
        // the first match lowers it to 0 and the second is returned.
        if (typeid(c) == type && rank-- == 0) return &c;
    }
    return nullptr;
}

void PlaceLocally(engine::Transform& t, engine::Transform* parent, engine::Vector3 localPosition,
                  engine::Quaternion localRotation) {
    // Local values are kept across the move, so the local scale survives any number of trips
    // through scaled parents.
    t.SetParent(parent, false);
    t.SetLocalPosition(localPosition);
    t.SetLocalRotation(localRotation);
}

}  // namespace

ObjectPool::ObjectPool() {
    SetReceivesFrameCallbacks(false);
}

void ObjectPool::Awake() {
    SingletonBehaviour::Awake();
    // Must come before the holder is set, or idle copies could end up under an object about to
    // vanish.
    if (GetGameObject().IsDestroying()) return;  // a persistent duplicate
    if (!_cachedTransform.Get()) _cachedTransform = &GetTransform();
}

void ObjectPool::OnDestroy() {
    // A duplicate being destroyed must not clear the holder that belongs to the surviving pool.
    if (_cachedTransform.Get() == &GetTransform()) _cachedTransform = {};
    SingletonBehaviour::OnDestroy();
}

void ObjectPool::SingletonInstanceCreated() {
    engine::Transform& holder = GetTransform();
    holder.SetLocalPosition(engine::Vector3::Zero());
    holder.SetLocalRotation(engine::Quaternion::Identity());
    holder.SetLocalScale(engine::Vector3::One());
    _cachedTransform = &holder;
}

void ObjectPool::CreatePool(engine::Component& prefab, int initialPoolSize) {
    // A size of zero or less still registers an empty pool, so later spawns of this template are
    // tracked and reused.
    auto [it, created] = _pools.try_emplace(prefab.GetInstanceID());
    if (!created || initialPoolSize <= 0) return;
    Pool& pool = it->second;
    size_t count = static_cast<size_t>(initialPoolSize);
    pool.idle.Reserve(count);
    pool.ids.reserve(count);
    // Copies of an inactive template are inactive: they wake on their first spawn.
    engine::GameObject& original = prefab.GetGameObject();
    bool wasActive = original.ActiveSelf();
    original.SetActive(false);
    for (int i = 0; i < initialPoolSize; ++i) {
        engine::Component* copy = MakeCopy(prefab, &GetTransform());
        // Later copies of the same template would fail alike. The loop is left by break, not
        // return, so the template's active state is still restored below.
        if (!copy) break;
        pool.idle.Push({copy, &copy->GetGameObject(), &copy->GetTransform()});
        Track(pool, *copy);
    }
    original.SetActive(wasActive);
}

// Copies that are out keep their _spawnedObjects entry; when recycled they find no pool and are
// destroyed. Idle copies spared by destroyObjects = false become foreign to the pool.
void ObjectPool::RemovePool(engine::InstanceId prefabId, bool destroyObjects) {
    auto it = _pools.find(prefabId);
    if (it == _pools.end()) return;
    Pool& pool = it->second;
    if (destroyObjects) {
        pool.idle.ForEach([](const IdleCopy& idle) {
            // The raw object pointer may be used only after the handle shows that the copy still
            // exists.
            if (idle.component.Get()) idle.gameObject->GetScene().Destroy(*idle.gameObject);
        });
    }
    // Runs before the erase below, which frees the id set being walked.
    for (engine::InstanceId id : pool.ids) _allPooledIds.erase(id);
    _pools.erase(it);
}

engine::Component* ObjectPool::SpawnCopy(engine::Component& prefab, engine::Transform* parent,
                                         engine::Vector3 localPosition,
                                         engine::Quaternion localRotation) {
    engine::InstanceId prefabId = prefab.GetInstanceID();
    auto it = _pools.find(prefabId);
    if (it == _pools.end()) {
        // Left out of both tables on purpose: that is how RecycleNow knows to destroy it.
        engine::Component* copy = MakeCopy(prefab, parent);
        if (copy) PlaceLocally(copy->GetTransform(), parent, localPosition, localRotation);
        return copy;
    }
    Pool& pool = it->second;
    if (!pool.idle.Empty()) {
        IdleCopy idle = pool.idle.Pop();
        engine::Component* copy = idle.component.Get();
        if (copy && !copy->IsDestroying() && !idle.gameObject->IsDestroying()) {
            // Placed while still inactive, so code that runs on activation sees the final parent
            // and pose.
            PlaceLocally(*idle.transform, parent, localPosition, localRotation);
            idle.gameObject->SetActive(true);
            _spawnedObjects[copy->GetInstanceID()] = prefabId;
            return copy;
        }
    }
    // Empty, or the idle copy was destroyed while it waited: a new copy joins the pool.
    engine::Component* copy = MakeCopy(prefab, parent);
    if (!copy) return nullptr;
    PlaceLocally(copy->GetTransform(), parent, localPosition, localRotation);
    _spawnedObjects[copy->GetInstanceID()] = prefabId;
    Track(pool, *copy);
    return copy;
}

engine::Component* ObjectPool::MakeCopy(engine::Component& prefab, engine::Transform* parent) {
    engine::Scene& scene = prefab.GetScene();
    engine::GameObject& object = scene.Instantiate(prefab.GetGameObject(), parent);
    if (engine::Component* copy = Counterpart(prefab, object)) return copy;
    engine::Log::Error("ObjectPool: the copy of '" + prefab.GetGameObject().GetName() +
                       "' lacks the pooled component; it cannot be copied");
    // Removes the useless object at once; callers only have to handle the null.
    scene.DestroyImmediate(object);
    return nullptr;
}

// The pool's own set lets RemovePool withdraw its ids; the shared one identifies a copy without
// knowing its pool.
void ObjectPool::Track(Pool& pool, const engine::Component& copy) {
    pool.ids.insert(copy.GetInstanceID());
    _allPooledIds.insert(copy.GetInstanceID());
}

void ObjectPool::Recycle(engine::Component& component, float delay) {
    if (delay <= 0.0f) {
        RecycleNow(component);
        return;
    }
    engine::InstanceId id = component.GetInstanceID();
    // Known to a pool but not out means idle, so no timer is started for it.
    bool idle = !_spawnedObjects.contains(id) && _allPooledIds.contains(id);
    if (!idle) ScheduleRecycle(component, delay);
}

void ObjectPool::RecycleNow(engine::Component& component) {
    engine::InstanceId id = component.GetInstanceID();
    engine::GameObject& object = component.GetGameObject();
    auto spawned = _spawnedObjects.find(id);
    if (spawned == _spawnedObjects.end()) {
        // A pooled id here means the copy is already idle, so recycling twice does not queue it
        // twice.
        if (!_allPooledIds.contains(id)) object.GetScene().Destroy(object);
        return;
    }
    engine::InstanceId prefabId = spawned->second;
    _spawnedObjects.erase(spawned);
    auto pool = _pools.find(prefabId);
    if (pool == _pools.end()) {
        object.GetScene().Destroy(object);  // its pool was removed while it was out
        return;
    }
    // Joins the back of the queue, so the copy that has waited longest is reused first.
    pool->second.idle.Push({&component, &object, &component.GetTransform()});
    component.GetTransform().SetParent(&GetTransform(), false);
    object.SetActive(false);
}

// Real time, so recycling with a delay also completes while the game is paused. The call holds
// only a handle (small enough for the callback's inline storage), so a copy destroyed meanwhile
// is skipped.
void ObjectPool::ScheduleRecycle(engine::Component& component, float delay) {
    engine::Scene& scene = GetScene();
    if (!scene.HasEngine()) {  // a scene without an engine has no clock
        RecycleNow(component);
        return;
    }
    engine::Handle<engine::Component> copy = &component;
    scene.GetEngine().GetTweens().DelayedCall(
        delay,
        [copy] {
            engine::Component* due = copy.Get();
            // Looks the pool up when the delay ends, as the pool itself may be gone by then.
            if (due && HasInstance()) Instance()->RecycleNow(*due);
        },
        true);
}

bool ObjectPool::HasPool(const engine::Component& prefab) const {
    return _pools.contains(prefab.GetInstanceID());
}

// Counts queue entries, including copies destroyed while waiting, until a spawn pops them.
int ObjectPool::IdleCount(const engine::Component& prefab) const {
    auto it = _pools.find(prefab.GetInstanceID());
    return it == _pools.end() ? 0 : static_cast<int>(it->second.idle.Count());
}

bool ObjectPool::IsSpawned(const engine::Component& copy) const {
    return _spawnedObjects.contains(copy.GetInstanceID());
}

}  // namespace core
