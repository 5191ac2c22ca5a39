#pragma once
// How to build one type: the concrete target, the constructor, and the dependencies to
// resolve for it in parameter order. Immutable once made; cached per requested type.
#include <vector>

#include "container/Type.h"
#include "container/TypeDescriptor.h"

namespace olm::quillon {

struct ConstructionInfo {
    Type TargetType;
    const ConstructorInfo* Constructor = nullptr;
    std::vector<Type> Dependencies;
};

}  // namespace olm::quillon
