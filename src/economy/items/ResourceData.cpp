/*
 * Resolves a Transient Resource from the container and links this data object to it, passing on
 * null when resolving fails.
 */
#include "economy/items/ResourceData.h"

#include "container/Container.h"
#include "economy/items/Resource.h"

namespace economy {

IResource* ResourceData::Create(olm::quillon::Container& diContainer) {
    auto* resource = diContainer.Resolve<Resource>(olm::quillon::InstantiationPolicy::Transient);
    if (resource) resource->SetData(*this);
    return resource;
}

}  // namespace economy
