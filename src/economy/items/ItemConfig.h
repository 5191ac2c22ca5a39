#pragma once
// One authored item: id, localisation keys, icons, kind and the data that builds it.
// Entries of AllItemsConfigs; they live for the whole run.
#include <cstddef>
#include <memory>
#include <string>

#include "economy/items/ItemData.h"
#include "economy/items/ItemTypes.h"

namespace olm::quillon {
class Container;
}

namespace economy {

class IItem;

class ItemConfig {
  public:
    static constexpr std::size_t ID_LENGHT = 9;

    ItemConfig() = default;
    ItemConfig(std::string itemId, economy::ItemType itemType);

    const std::string& ItemId() const { return _itemId; }
    const std::string& ItemName() const { return _itemName; }
    const std::string& ItemDescription() const { return _itemDescription; }
    const std::string& ItemName2() const { return _itemName2; }
    const std::string& ItemDescription2() const { return _itemDescription2; }
    const std::string& ItemIcon() const { return _itemIcon; }
    const std::string& ItemIcon2() const { return _itemIcon2; }
    economy::ItemType ItemType() const { return _itemType; }
    // Null unless the kind matches.
    BaseEquipmentData* EquipmentData() const { return _equipmentData.get(); }
    BaseResourceData* ResourceData() const { return _resourceData.get(); }

    void SetNames(std::string name, std::string name2);
    void SetDescriptions(std::string description, std::string description2);
    void SetIcons(std::string icon, std::string icon2);
    void SetEquipmentData(std::unique_ptr<BaseEquipmentData> data);
    void SetResourceData(std::unique_ptr<BaseResourceData> data);

    // An uninitialised item by kind; null for a kind without data or when the container fails.
    IItem* CreateItem(olm::quillon::Container& diContainer) const;
    // Authoring aid: an empty id becomes ID_LENGHT random letters and digits. Returns the id.
    const std::string& GenerateId();

  private:
    std::string _itemId;
    std::string _itemName;
    std::string _itemDescription;
    std::string _itemName2;
    std::string _itemDescription2;
    std::string _itemIcon;
    std::string _itemIcon2;
    economy::ItemType _itemType = economy::ItemType::Resource;
    std::unique_ptr<BaseEquipmentData> _equipmentData;
    std::unique_ptr<BaseResourceData> _resourceData;
};

}  // namespace economy
