#include "economy/shop/DiscountCalculator.h"

#include <vector>

#include "core/ChanceCalculator.h"
#include "economy/shop/ShopConfig.h"

namespace economy {

bool DiscountCalculator::TryGetDiscount(int& discount) const {
    discount = 0;
    if (!_chanceCalculator.CheckChance(DiscountChance)) return false;
    const std::vector<DiscountEntry>& entries = _shopConfig.DiscountMap();
    // A handful of entries, drawn once per new good at most five times a day.
    std::vector<int> weights;
    weights.reserve(entries.size());
    for (const DiscountEntry& entry : entries) weights.push_back(entry.Weight);
    const int index = _chanceCalculator.CheckChance(weights);
    if (index < 0) return false;
    discount = entries[static_cast<std::size_t>(index)].Discount;
    return true;
}

}  // namespace economy
