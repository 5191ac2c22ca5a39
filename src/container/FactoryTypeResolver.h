#pragma once
// Maps a request for IFactory<X> onto the container-backed Factory<X>.
#include "container/Type.h"

namespace olm::quillon {

class FactoryTypeResolver {
  public:
    // True, with Factory<X>, when `type` is IFactory<X>.
    static bool TryGetFactoryType(Type type, Type& factoryType) {
        factoryType = type.ClosedFactoryType();
        return !factoryType.IsEmpty();
    }
};

}  // namespace olm::quillon
