#pragma once
// Draws the discount of a new daily good: a 30 % chance of one, then a weighted pick among the
// configured discounts.
#include "container/Inject.h"

namespace battle {
class ChanceCalculator;
}

namespace economy {

class ShopConfig;

class DiscountCalculator {
  public:
    // Percent chance that a new good carries a discount at all.
    static constexpr float DiscountChance = 30.0f;

    QUILLON_INJECT(DiscountCalculator, ShopConfig& shopConfig,
                   battle::ChanceCalculator& chanceCalculator)
        : _shopConfig(shopConfig), _chanceCalculator(chanceCalculator) {}

    // True with the drawn percent in `discount`; false with 0.
    bool TryGetDiscount(int& discount) const;

  private:
    ShopConfig& _shopConfig;
    battle::ChanceCalculator& _chanceCalculator;
};

}  // namespace economy
