/*
 * Converts the stored pointer through its type's registered casts; null stays null silently, while
 * a failed conversion logs an error.
 */
#include "container/ObjectRef.h"

#include "engine/log/Log.h"

namespace olm::quillon {

void* ObjectRef::Cast(Type target) const {
    if (!Pointer) return nullptr;
    if (void* result = PointerType.CastTo(Pointer, target)) return result;
    engine::Log::Error("[quillon] Invalid cast: " + PointerType.FullName() + " is not a " +
                       target.FullName());
    return nullptr;
}

}  // namespace olm::quillon
