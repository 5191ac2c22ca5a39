#pragma once
// The scene's view pool: inactive copies of view templates wait under it, Spawn hands them out
// and Recycle takes them back, so battle views cycle instead of being destroyed and re-made.
#include <cstddef>
#include <memory_resource>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace core {

// FIFO on a growable ring buffer: Push and Pop allocate nothing below the capacity reached.
template <class T>
class RingQueue {
  public:
    bool Empty() const { return _count == 0; }
    size_t Count() const { return _count; }
    void Reserve(size_t capacity) {
        if (capacity > _items.size()) Grow(capacity);
    }
    void Push(const T& item) {
        if (_count == _items.size()) Grow(_items.empty() ? 4 : _items.size() * 2);
        _items[(_head + _count) % _items.size()] = item;
        ++_count;
    }
    // Not on an empty queue.
    T Pop() {
        T item = _items[_head];
        _head = (_head + 1) % _items.size();
        --_count;
        return item;
    }
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (size_t i = 0; i < _count; ++i) fn(_items[(_head + i) % _items.size()]);
    }

  private:
    void Grow(size_t capacity) {
        std::vector<T> items(capacity);
        for (size_t i = 0; i < _count; ++i) items[i] = _items[(_head + i) % _items.size()];
        _items.swap(items);
        _head = 0;
    }

    std::vector<T> _items;
    size_t _head = 0;
    size_t _count = 0;
};

// Pools are keyed by the instance id of the template component that is copied; a copy is known
// by the instance id of its counterpart of that component.
class ObjectPool final : public SingletonBehaviour<ObjectPool> {
  public:
    ObjectPool();

    // Makes `initialPoolSize` inactive copies under the pool; nothing if the pool exists.
    void CreatePool(engine::Component& prefab, int initialPoolSize);
    void RemovePool(const engine::Component& prefab, bool destroyObjects) {
        RemovePool(prefab.GetInstanceID(), destroyObjects);
    }
    void RemovePool(engine::InstanceId prefabId, bool destroyObjects);

    // An idle copy (or a new one) under `parent` at the given local pose, active. Without a
    // pool for the template: an untracked copy, destroyed when recycled. nullptr only when the
    // template's component cannot be copied.
    template <class T>
    T* Spawn(T& prefab, engine::Transform* parent, engine::Vector3 localPosition,
             engine::Quaternion localRotation) {
        return static_cast<T*>(SpawnCopy(prefab, parent, localPosition, localRotation));
    }

    // A spawned copy goes back to its pool, at once or after `delay` real seconds (the time
    // scale does not hold it back). A copy that is idle already is left alone; anything else
    // (untracked copies, copies of removed pools) is destroyed after the delay.
    void Recycle(engine::Component& component, float delay);

    // The pool singleton's own transform, parent of the idle copies; null until it exists.
    static engine::Transform* Holder() { return _cachedTransform.Get(); }

    bool HasPool(const engine::Component& prefab) const;
    int IdleCount(const engine::Component& prefab) const;
    bool IsSpawned(const engine::Component& copy) const;

  protected:
    void Awake() override;
    void OnDestroy() override;
    void SingletonInstanceCreated() override;

  private:
    // One idle copy. The component handle says whether the copy still exists; the object and
    // transform are valid while it does, so reuse needs no component look-up.
    struct IdleCopy {
        engine::Handle<engine::Component> component;
        engine::GameObject* gameObject = nullptr;
        engine::Transform* transform = nullptr;
    };
    struct Pool {
        RingQueue<IdleCopy> idle;
        std::unordered_set<engine::InstanceId> ids;  // every copy ever made for this pool
    };

    engine::Component* SpawnCopy(engine::Component& prefab, engine::Transform* parent,
                                 engine::Vector3 localPosition, engine::Quaternion localRotation);
    engine::Component* MakeCopy(engine::Component& prefab, engine::Transform* parent);
    void Track(Pool& pool, const engine::Component& copy);
    void RecycleNow(engine::Component& component);
    void ScheduleRecycle(engine::Component& component, float delay);

    std::unordered_map<engine::InstanceId, Pool> _pools;  // by template id
    std::unordered_set<engine::InstanceId> _allPooledIds;
    // Spawn and Recycle add and remove an entry each time; the pool resource keeps the freed
    // nodes, so once warm they allocate nothing.
    std::pmr::unsynchronized_pool_resource _spawnedNodes;
    std::pmr::unordered_map<engine::InstanceId, engine::InstanceId> _spawnedObjects{
        &_spawnedNodes};  // copy id -> template id, for copies out of the pool
    static inline engine::Handle<engine::Transform> _cachedTransform;
};

}  // namespace core
