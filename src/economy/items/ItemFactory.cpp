/*
 * Builds items from their configurations and passes them to the inventory. Both methods keep one
 * order: the configuration's data object creates the item through the container, Initialize fills
 * it, and only then does the inventory receive it.
 */
#include "economy/items/ItemFactory.h"

#include "economy/inventory/InventoryController.h"
#include "economy/items/IEquipment.h"
#include "economy/items/IResource.h"
#include "economy/items/ItemConfig.h"
#include "engine/random/Random.h"

namespace economy {

void ItemFactory::CreateItem(const ItemConfig& config, int goodAmount) {
    if (!_inventoryController) return;
    switch (config.ItemType()) {
        case ItemType::Equipment: {
            BaseEquipmentData* data = config.EquipmentData();
            // Missing data and a failed build both end as null, and the inventory is then left
            // untouched.
            IEquipment* equipment = data ? data->Create(_container) : nullptr;
            if (!equipment) return;
            equipment->Initialize(config);
            // One call makes one piece; goodAmount counts only for resources.
            _inventoryController->AddEquipment(*equipment);
            return;
        }
        case ItemType::Resource: {
            BaseResourceData* data = config.ResourceData();
            IResource* resource = data ? data->Create(_container) : nullptr;
            if (!resource) return;
            resource->Initialize(config, goodAmount);
            _inventoryController->AddResource(*resource);
            return;
        }
    }
}

IResource* ItemFactory::CreateResource(ResourceType resourceType, int amount) {
    if (!_inventoryController) return nullptr;
    const auto& configs = _inventoryController->ConfigsOf(resourceType);
    // Has to come before the draw, as an empty list has no valid index. With three configurations
    // the draw must give 0, 1 or 2.
    if (configs.empty()) return nullptr;
    const ItemConfig& config = *configs[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(configs.size())))];
    BaseResourceData* data = config.ResourceData();
    IResource* resource = data ? data->Create(_container) : nullptr;
    if (!resource) return nullptr;
    resource->Initialize(config, amount);
    _inventoryController->AddResource(*resource);
    return resource;
}

}  // namespace economy
