/*
 * Finds cached objects by key; a stored null counts as found.
 */
#include "container/InstanceCache.h"

namespace olm::quillon {

bool InstanceCache::TryGetInstance(Type type, ObjectRef& instance) const {
    auto it = _instances.find(type);
    if (it == _instances.end()) return false;
    instance = it->second;
    return true;
}

}  // namespace olm::quillon
