#pragma once
// Shared state of every owned item, whatever its contract (IEquipment or IResource): the
// configuration data of type TData and the identity copied from its configuration.
#include <string>

#include "economy/items/ItemConfig.h"

namespace economy {

template <class Contract, class TData>
class BaseItem : public Contract {
  public:
    // Not owned: configuration data lives for the whole run.
    TData* Data() const { return _data; }
    void SetData(TData& data) { _data = &data; }

    const std::string& ItemId() const override { return _itemId; }
    const std::string& ItemName() const override { return _itemName; }
    const std::string& ItemName2() const override { return _itemName2; }
    const std::string& Description() const override { return _description; }
    const std::string& Description2() const override { return _description2; }
    const std::string& ItemIcon() const override { return _itemIcon; }
    const std::string& ItemIcon2() const override { return _itemIcon2; }
    economy::ItemType ItemType() const override { return _itemType; }

  protected:
    explicit BaseItem(economy::ItemType type) : _itemType(type) {}

    void InitializeIdentity(const ItemConfig& config) {
        _itemId = config.ItemId();
        _itemType = config.ItemType();
        _itemName = config.ItemName();
        _itemName2 = config.ItemName2();
        _description = config.ItemDescription();
        _description2 = config.ItemDescription2();
        _itemIcon = config.ItemIcon();
        _itemIcon2 = config.ItemIcon2();
    }

    TData* _data = nullptr;
    std::string _itemId;
    std::string _itemName;
    std::string _itemName2;
    std::string _description;
    std::string _description2;
    std::string _itemIcon;
    std::string _itemIcon2;
    economy::ItemType _itemType;
};

}  // namespace economy
