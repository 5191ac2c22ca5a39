#pragma once
// Shared state of a resource stack built from configuration data of type TData: the identity
// copied from its configuration and the amount.
#include <string>

#include "economy/items/IResource.h"
#include "economy/items/ItemConfig.h"
#include "economy/items/SaveItemData.h"

namespace economy {

template <class TData>
class BaseResource : public IResource {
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
    int Amount() const override { return _amount; }

    void Initialize(const ItemConfig& config, int amount) override {
        _itemId = config.ItemId();
        _itemType = config.ItemType();
        _itemName = config.ItemName();
        _itemName2 = config.ItemName2();
        _description = config.ItemDescription();
        _description2 = config.ItemDescription2();
        _itemIcon = config.ItemIcon();
        _itemIcon2 = config.ItemIcon2();
        _amount = amount;
    }
    void InitializeSaveData(const SaveResourceData& data) override { _amount = data.Amount; }
    void Add(int value) override { _amount += value; }
    void Spend(int value) override {
        if (_amount > 0) _amount -= value;
    }

  protected:
    TData* _data = nullptr;
    std::string _itemId;
    std::string _itemName;
    std::string _itemName2;
    std::string _description;
    std::string _description2;
    std::string _itemIcon;
    std::string _itemIcon2;
    economy::ItemType _itemType = economy::ItemType::Resource;
    int _amount = 0;
};

}  // namespace economy
