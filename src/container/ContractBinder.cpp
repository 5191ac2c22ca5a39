/*
 * Looks up one binding; on a miss resultType keeps the value the caller gave it.
 */
#include "container/ContractBinder.h"

namespace olm::quillon {

bool ContractBinder::TryGetTargetType(Type bindType, Type& resultType) const {
    auto it = _bindings.find(bindType);
    if (it == _bindings.end()) return false;
    resultType = it->second;
    return true;
}

}  // namespace olm::quillon
