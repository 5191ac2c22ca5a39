#pragma once
// The resource part of a slot-bound resource configuration (equipment parts, enchant scrolls).
#include "economy/items/ItemData.h"

namespace economy {

class SlotBasedResourceData final : public BaseResourceData {
  public:
    economy::EquipmentSlot EquipmentSlot = economy::EquipmentSlot::Weapon;
    economy::ResourceType ResourceTypeConfig = economy::ResourceType::EquipmentPart;

    economy::ResourceType ResourceType() const override { return ResourceTypeConfig; }
    // Null when the container cannot build the resource (the reason is in the log).
    IResource* Create(olm::quillon::Container& diContainer) override;
};

}  // namespace economy
