#pragma once
// Contract-to-implementation bindings: which concrete type the container builds when a
// contract (usually an interface) is asked for.
#include <unordered_map>

#include "container/Inject.h"
#include "container/Tickables.h"
#include "container/Type.h"

namespace olm::quillon {

class ContractBinder final : public IDisposable {
  public:
    // Overwrites an earlier binding of the same contract.
    template <class TContract, class TTarget>
    void Bind() {
        RegisterUpcast<TTarget, TContract>();
        Bind(Describe<TContract>(), Describe<TTarget>());
    }
    void Bind(Type contract, Type target) { _bindings[contract] = target; }

    bool TryGetTargetType(Type bindType, Type& resultType) const;

    void Dispose() override { _bindings.clear(); }

  private:
    std::unordered_map<Type, Type, TypeHash> _bindings;
};

}  // namespace olm::quillon
