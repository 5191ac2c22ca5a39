#pragma once
// A daily good that sells a stack of one resource item. Buying marks it sold out and tells the
// shop, which takes the price and hands the resource over.
#include "economy/items/ItemConfig.h"
#include "economy/shop/Good.h"
#include "engine/event/Event.h"

namespace economy {

class ItemGood final : public Good<ItemConfig> {
  public:
    ItemGood() = default;
    ItemGood(const ItemGood&) = delete;
    ItemGood& operator=(const ItemGood&) = delete;

    // Raised by Buy, after the good is marked sold out.
    engine::Event<ItemGood&> OnItemBuyPressed;

    // Picture, name and description from the configuration set with SetGood.
    void SetGoodData(bool isAvalible) override;
    void Buy() override;
    int GetAmount() const override { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    bool IsAvalible() const override { return _isAvalible; }

  private:
    int _amount = 0;
    bool _isAvalible = false;
};

}  // namespace economy
