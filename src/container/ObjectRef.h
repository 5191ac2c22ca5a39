#pragma once
// An object as the container holds it: a pointer and the type that pointer is typed as (the
// type it was built as, or the static type it was bound under). Never owning.
#include "container/Type.h"

namespace olm::quillon {

struct ObjectRef {
    void* Pointer = nullptr;
    Type PointerType;

    bool IsNull() const { return Pointer == nullptr; }

    // The object viewed as `target`. Null stays null; a non-null object with no known
    // conversion to `target` logs an invalid-cast error and gives nullptr.
    void* Cast(Type target) const;

    template <class T>
    T* As() const {
        return static_cast<T*>(Cast(Type::Of<T>()));
    }
};

}  // namespace olm::quillon
