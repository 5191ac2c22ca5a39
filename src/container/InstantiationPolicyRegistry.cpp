/*
 * Looks up a type's policy, reading the current default on a miss.
 */
#include "container/InstantiationPolicyRegistry.h"

namespace olm::quillon {

InstantiationPolicy InstantiationPolicyRegistry::GetPolicy(Type type) const {
    auto it = _policies.find(type);
    return it == _policies.end() ? _defaultPolicy : it->second;
}

}  // namespace olm::quillon
