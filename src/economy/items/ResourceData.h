#pragma once
// The resource part of a plain resource configuration (tickets).
#include "economy/items/ItemData.h"

namespace economy {

class ResourceData final : public BaseResourceData {
  public:
    economy::ResourceType ResourceTypeConfig = economy::ResourceType::Ticket;

    economy::ResourceType ResourceType() const override { return ResourceTypeConfig; }
    // Null when the container cannot build the resource (the reason is in the log).
    IResource* Create(olm::quillon::Container& diContainer) override;
};

}  // namespace economy
