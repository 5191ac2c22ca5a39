#pragma once
// A stack of a slot-bound resource: equipment parts or enchant scrolls of one slot.
#include "economy/items/BaseResource.h"
#include "economy/items/SlotBasedResourceData.h"

namespace economy {

class SlotBasedResource final : public BaseResource<SlotBasedResourceData> {
  public:
    // EquipmentPart / Weapon until the data is set.
    ResourceType GetResourceType() const override {
        return _data ? _data->ResourceTypeConfig : ResourceType::EquipmentPart;
    }
    EquipmentSlot GetEquipmentSlot() const {
        return _data ? _data->EquipmentSlot : EquipmentSlot::Weapon;
    }
};

}  // namespace economy
