#pragma once
// Makes the shop's item goods: unit price of the resource type, discount (given or drawn),
// amount (given or drawn), the currency of the type, and the whole price.
#include <memory>
#include <optional>

#include "container/Inject.h"
#include "economy/bank/CurrencyType.h"
#include "economy/items/ItemTypes.h"

namespace battle {
class ChanceCalculator;
}

namespace economy {

class DiscountCalculator;
class ItemConfig;
class ItemGood;
class ShopConfig;

class GoodsFactory {
  public:
    QUILLON_INJECT(GoodsFactory, ShopConfig& shopConfig, DiscountCalculator& discountCalculator,
                   battle::ChanceCalculator& chanceCalculator)
        : _shopConfig(shopConfig),
          _discountCalculator(discountCalculator),
          _chanceCalculator(chanceCalculator) {}

    // Parts and tickets sell for emeralds, scrolls for gold; empty for any other value.
    static std::optional<economy::CurrencyType> CurrencyOf(ResourceType resourceType);
    // (1 - discount / 100) x unit price in single precision, truncated.
    static int DiscountedUnitPrice(int unitPrice, int discount);

    // `goodAmount` 0 draws the amount; a negative `discountValue` draws the discount. Null
    // (logged) when the configuration is not a resource or its type is none of the three.
    std::unique_ptr<ItemGood> CreateItemGood(const ItemConfig& config, int goodAmount,
                                             bool isAvalible, int discountValue) const;

  private:
    int DrawAmount(std::size_t typeIndex) const;

    ShopConfig& _shopConfig;
    DiscountCalculator& _discountCalculator;
    battle::ChanceCalculator& _chanceCalculator;
};

}  // namespace economy
