/*
 * Decides whether a type may be constructed and remembers each verdict, refusals included, until
 * Dispose.
 */
#include "container/ConstructionValidator.h"

#include "container/Container.h"
#include "container/Inject.h"
#include "engine/scene/Object.h"

namespace olm::quillon {

Type ConstructionValidator::ContainerType() {
    return Type::Of<Container>();
}

Type ConstructionValidator::EngineObjectType() {
    return Type::Of<engine::Object>();
}

bool ConstructionValidator::IsValid(Type type) {
    auto it = _typeValidity.find(type);
    if (it != _typeValidity.end()) return it->second;
    const bool valid = Check(type);
    _typeValidity.emplace(type, valid);
    return valid;
}

bool ConstructionValidator::Check(Type type) {
    if (type.IsValueType() || type == ContainerType()) return false;
    const TypeDescriptor* descriptor = type.Descriptor();
    // Without a descriptor there is nothing to hold against the type, so it passes; with one,
    // either flag is enough to refuse it.
    return !descriptor || (!descriptor->IsAbstract && !descriptor->IsEngineObject);
}

}  // namespace olm::quillon
