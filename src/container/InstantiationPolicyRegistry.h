#pragma once
// The policy each type is resolved with when the request names none.
#include <unordered_map>

#include "container/InstantiationPolicy.h"
#include "container/Tickables.h"
#include "container/Type.h"

namespace olm::quillon {

class InstantiationPolicyRegistry final : public IDisposable {
  public:
    InstantiationPolicy DefaultPolicy() const { return _defaultPolicy; }
    void SetDefaultPolicy(InstantiationPolicy policy) { _defaultPolicy = policy; }

    // Overwrites.
    void Register(Type type, InstantiationPolicy policy) { _policies[type] = policy; }
    // The registered policy, else the default.
    InstantiationPolicy GetPolicy(Type type) const;

    // Forgets the registrations; the default is kept.
    void Dispose() override { _policies.clear(); }

  private:
    InstantiationPolicy _defaultPolicy = InstantiationPolicy::Single;
    std::unordered_map<Type, InstantiationPolicy, TypeHash> _policies;
};

}  // namespace olm::quillon
