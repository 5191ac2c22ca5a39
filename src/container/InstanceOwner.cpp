/*
 * Holds built objects in creation order and destroys them from the back.
 */
#include "container/InstanceOwner.h"

#include "container/TypeDescriptor.h"

namespace olm::quillon {

void InstanceOwner::Adopt(ObjectRef object) {
    if (object.IsNull()) return;
    _objects.push_back(object);
}

void InstanceOwner::DestroyAll() {
    while (!_objects.empty()) {
        const ObjectRef object = _objects.back();
        // Removed before destruction, so a destructor that adopts another object appends safely
        // and the loop takes it next.
        _objects.pop_back();
        const TypeDescriptor* descriptor = object.PointerType.Descriptor();
        if (descriptor && descriptor->Destroy) descriptor->Destroy(object.Pointer);
    }
}

}  // namespace olm::quillon
