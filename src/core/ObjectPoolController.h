#pragma once
// Pools made on demand with a small stock, at most `PoolBufferSize` of them: making one more
// removes the oldest and destroys its idle copies.
#include <cstddef>
#include <unordered_set>

#include "core/ObjectPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace core {

class ObjectPoolController {
  public:
    static constexpr int PoolBufferSize = 50;
    static constexpr int InitialPoolSize = 3;

    // A pool of `InitialPoolSize` copies, unless this controller already made one for the
    // template.
    static void CreatePool(engine::Component& prefab);
    // Removes every pool this controller made, then forgets them.
    static void Clear(bool destroyObjects);

    static int PoolCount() { return static_cast<int>(_pooledId.Count()); }

  private:
    static void Forget();

    static inline RingQueue<engine::InstanceId> _pooledId;  // template ids, oldest first
    static inline std::unordered_set<engine::InstanceId> _idIndex;
    // The pool the ids belong to; when another pool is the instance (a new engine or scene),
    // the ids of the old one are stale and are dropped.
    static inline engine::Handle<ObjectPool> _owner;
};

}  // namespace core
