#pragma once
// The stored records of the player's equipment and resource stacks, under the PlayerEquipment
// and PlayerResources keys. The inventory fills the lists and asks for them to be written.
#include <vector>

#include "container/Inject.h"
#include "economy/items/SaveItemData.h"

namespace save {
class SaveSystem;
}

namespace economy {

class IEquipment;
class IResource;

class SaveItemController {
  public:
    QUILLON_INJECT(SaveItemController, save::SaveSystem& saveSystem) : _saveSystem(saveSystem) {}

    const std::vector<SaveEquipmentData>& SavedEquipment() const { return _savedEquipment; }
    const std::vector<SaveResourceData>& SavedResources() const { return _savedResources; }

    // Nothing stored under PlayerEquipment leaves both lists empty (a fresh profile). A stored
    // text that cannot be read is logged and left in the store untouched: the key is not
    // written again in this run, so a damaged save is never replaced by the starting outfit.
    void LoadPlayerItems();
    void ClearSaveItemData();
    void SetEquipmentSaveData(const IEquipment& equipment);
    // Updates the record with the same id, or appends one.
    void SetResourceSaveData(const IResource& resource);
    // PlayerEquipment, then PlayerResources.
    void SavePlayerItems();

  private:
    save::SaveSystem& _saveSystem;
    std::vector<SaveEquipmentData> _savedEquipment;
    std::vector<SaveResourceData> _savedResources;
    bool _equipmentUnreadable = false;
    bool _resourcesUnreadable = false;
};

}  // namespace economy
