/*
 * Resolves a Transient SlotBasedResource from the container and gives it this object as the data
 * behind its type and slot.
 */
#include "economy/items/SlotBasedResourceData.h"

#include "container/Container.h"
#include "economy/items/SlotBasedResource.h"

namespace economy {

IResource* SlotBasedResourceData::Create(olm::quillon::Container& diContainer) {
    auto* resource =
        diContainer.Resolve<SlotBasedResource>(olm::quillon::InstantiationPolicy::Transient);
    if (resource) resource->SetData(*this);
    return resource;
}

}  // namespace economy
