#pragma once
// Shared state of a resource stack built from configuration data of type TData: the amount
// over the item's identity.
#include "economy/items/BaseItem.h"
#include "economy/items/IResource.h"
#include "economy/items/SaveItemData.h"

namespace economy {

template <class TData>
class BaseResource : public BaseItem<IResource, TData> {
  public:
    BaseResource() : BaseItem<IResource, TData>(economy::ItemType::Resource) {}

    int Amount() const override { return _amount; }

    void Initialize(const ItemConfig& config, int amount) override {
        this->InitializeIdentity(config);
        _amount = amount;
    }
    void InitializeSaveData(const SaveResourceData& data) override { _amount = data.Amount; }
    void Add(int value) override { _amount += value; }
    void Spend(int value) override {
        if (_amount > 0) _amount -= value;
    }

  protected:
    int _amount = 0;
};

}  // namespace economy
