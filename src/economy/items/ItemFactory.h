#pragma once
// Makes items from their configurations through the container and hands them to the
// inventory. One instance; the inventory links itself in with Initialize.
#include "container/Inject.h"
#include "economy/items/ItemTypes.h"

namespace olm::quillon {
class Container;
}

namespace economy {

class IResource;
class InventoryController;
class ItemConfig;

class ItemFactory {
  public:
    QUILLON_INJECT(ItemFactory, olm::quillon::Container& container) : _container(container) {}

    void Initialize(InventoryController& inventoryController) {
        _inventoryController = &inventoryController;
    }

    // Equipment is initialised and added to the inventory; a resource gets `goodAmount`
    // units. Nothing before Initialize or when the container cannot build the item.
    void CreateItem(const ItemConfig& config, int goodAmount);
    // A stack of `amount` from a configuration of `type` drawn uniformly; added to the
    // inventory. The result is the new object even when the inventory merged it into an
    // existing stack: use it only to show what was won. Null when no configuration of the
    // type exists or before Initialize.
    IResource* CreateResource(ResourceType resourceType, int amount);

  private:
    olm::quillon::Container& _container;
    InventoryController* _inventoryController = nullptr;
};

}  // namespace economy
