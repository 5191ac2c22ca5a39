/*
 * Keeps a first-in, first-out record of the pools it asked for: a queue for their age and a set
 * for quick lookup, which change together. A request first checks that the record belongs to the
 * live ObjectPool, then creates, records and evicts.
 */
#include "core/ObjectPoolController.h"

namespace core {

void ObjectPoolController::CreatePool(engine::Component& prefab) {
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool) return;
    if (_owner.Get() != pool) {
        Forget();
        _owner = pool;
    }
    engine::InstanceId id = prefab.GetInstanceID();
    if (_idIndex.contains(id)) return;
    pool->CreatePool(prefab, InitialPoolSize);
    _pooledId.Push(id);
    _idIndex.insert(id);
    // The new id is already queued, so the 51st pool brings the count to 51 and the first one
    // goes.
    while (_pooledId.Count() > static_cast<size_t>(PoolBufferSize)) {
        engine::InstanceId oldest = _pooledId.Pop();
        _idIndex.erase(oldest);
        pool->RemovePool(oldest, true);
    }
}

void ObjectPoolController::Clear(bool destroyObjects) {
    if (ObjectPool* pool = _owner.Get()) {
        _pooledId.ForEach([&](engine::InstanceId id) { pool->RemovePool(id, destroyObjects); });
    }
    Forget();
}

void ObjectPoolController::Forget() {
    while (!_pooledId.Empty()) _pooledId.Pop();
    _idIndex.clear();
    _owner = {};
}

}  // namespace core
