#pragma once
// The shop's tuning: the unit price of each resource type, the amounts a daily good may hold
// with their weights, the weighted discounts, and the two currency icons. Read from
// content/shop/ShopConfig.json; never written after loading.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "economy/items/ItemTypes.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace economy {

inline constexpr std::size_t ResourceTypeCount = 3;

// One entry of the discount draw: the weight of the entry and the discount in percent.
struct DiscountEntry {
    int Weight = 0;
    int Discount = 0;
};

class ShopConfig final : public engine::Object {
  public:
    // Bounds that keep every price (unit price x amount) inside a 32-bit whole number.
    static constexpr int MaxUnitPrice = 100000;
    static constexpr int MaxAmount = 10000;

    ShopConfig() : engine::Object("ShopConfig") {}

    // Indexed by the resource type's number.
    const std::array<int, ResourceTypeCount>& ResourcesPriceMap() const {
        return _resourcesPriceMap;
    }
    const std::array<std::vector<int>, ResourceTypeCount>& AmountChancesMap() const {
        return _amountChancesMap;
    }
    const std::array<std::vector<int>, ResourceTypeCount>& AmountMap() const { return _amountMap; }
    // In authored order; the weights are drawn in that order.
    const std::vector<DiscountEntry>& DiscountMap() const { return _discountMap; }
    const std::string& GoldIcon() const { return _goldIcon; }
    const std::string& EmeraldIcon() const { return _emeraldIcon; }

    // {"ResourcesPriceMap": {"<ResourceType>": unit price, ...},
    //  "AmountChancesMap": {"<ResourceType>": [weight, ...], ...},
    //  "AmountMap": {"<ResourceType>": [amount, ...], ...},
    //  "DiscountMap": [{"Weight": w, "Discount": percent}, ...],
    //  "GoldIcon": sprite, "EmeraldIcon": sprite}.
    // Every map names each of the three resource types once; prices 1..MaxUnitPrice; amounts
    // 1..MaxAmount, as many as their weights; weights not negative with a positive sum;
    // discounts 1..99. On a fault `out` is untouched.
    static bool Load(content::ConfigReader& reader, ShopConfig& out);

  private:
    std::array<int, ResourceTypeCount> _resourcesPriceMap{};
    std::array<std::vector<int>, ResourceTypeCount> _amountChancesMap;
    std::array<std::vector<int>, ResourceTypeCount> _amountMap;
    std::vector<DiscountEntry> _discountMap;
    std::string _goldIcon;
    std::string _emeraldIcon;
};

}  // namespace economy
