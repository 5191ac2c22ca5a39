#pragma once
// A stack of a plain resource (dungeon tickets).
#include "economy/items/BaseResource.h"
#include "economy/items/ResourceData.h"

namespace economy {

class Resource final : public BaseResource<ResourceData> {
  public:
    // Ticket until the data is set.
    ResourceType GetResourceType() const override {
        return _data ? _data->ResourceTypeConfig : ResourceType::Ticket;
    }
};

}  // namespace economy
