#pragma once
// Decides whether the container may build a type at all. Abstract types, the container
// itself, value types and engine objects (components, assets) can only be bound as instances.
#include <unordered_map>

#include "container/Tickables.h"
#include "container/Type.h"

namespace olm::quillon {

class ConstructionValidator final : public IDisposable {
  public:
    static Type ContainerType();
    static Type EngineObjectType();

    // Cached per type. A class the container has never seen complete passes here and fails
    // later for want of a known constructor.
    bool IsValid(Type type);

    void Dispose() override { _typeValidity.clear(); }

  private:
    static bool Check(Type type);

    std::unordered_map<Type, bool, TypeHash> _typeValidity;
};

}  // namespace olm::quillon
