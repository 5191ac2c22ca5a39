/*
 * Forwards pooling calls to the scene's ObjectPool and does nothing when there is none to be had.
 */
#include "core/ObjectPoolExtensions.h"

namespace core {

void ObjectPoolExtensions::CreatePool(engine::Component& prefab, int initialPoolSize) {
    if (ObjectPool* pool = ObjectPool::Instance()) pool->CreatePool(prefab, initialPoolSize);
}

void ObjectPoolExtensions::RemovePool(const engine::Component& prefab) {
    if (ObjectPool::HasInstance()) ObjectPool::Instance()->RemovePool(prefab, true);
}

void ObjectPoolExtensions::Recycle(engine::Component* component, float delay) {
    if (!component || !ObjectPool::Holder()) return;
    if (ObjectPool* pool = ObjectPool::Instance()) pool->Recycle(*component, delay);
}

void ObjectPoolExtensions::Clear(engine::Transform& parent) {
    // Walking from the last child down leaves the lower indices unshifted when child i is
    // detached.
    for (int i = parent.ChildCount(); i-- > 0;) {
        if (i >= parent.ChildCount()) continue;  // a recycle handler took more than one
        engine::Transform* child = parent.GetChild(i);
        child->SetParent(nullptr, false);
        Recycle(child);
    }
    // Children still here, such as ones attached by a handler during the loop, are detached
    // without being recycled.
    while (parent.ChildCount() > 0)
        parent.GetChild(parent.ChildCount() - 1)->SetParent(nullptr, false);
}

}  // namespace core
