/*
 * Turns an item configuration into a priced good ready for a shop tile. CreateItemGood looks up
 * the resource type, settles the currency, lowers the unit price by the discount, then multiplies
 * by the amount. Discount and amount come from the caller when a stored good is rebuilt, or from
 * weighted draws when a new one is made. The factory keeps no goods: ownership passes to the
 * caller.
 */
#include "economy/shop/GoodsFactory.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/ChanceCalculator.h"
#include "economy/items/ItemConfig.h"
#include "economy/shop/DiscountCalculator.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/ShopConfig.h"
#include "engine/log/Log.h"

namespace economy {

std::optional<CurrencyType> GoodsFactory::CurrencyOf(ResourceType resourceType) {
    switch (resourceType) {
        case ResourceType::EquipmentPart:
        case ResourceType::Ticket:
            return CurrencyType::Emeralds;
        case ResourceType::ScrollOfEnchant:
            return CurrencyType::Gold;
    }
    return std::nullopt;
}

// The cut is taken per unit before the amount multiplies it, so rounding losses scale up: 10 at 25
// % gives 7.5, truncated to 7, and four units cost 28 rather than 30.
int GoodsFactory::DiscountedUnitPrice(int unitPrice, int discount) {
    const float share = 1.0f - static_cast<float>(discount) / 100.0f;
    return static_cast<int>(share * static_cast<float>(unitPrice));
}

std::unique_ptr<ItemGood> GoodsFactory::CreateItemGood(const ItemConfig& config, int goodAmount,
                                                       bool isAvalible, int discountValue) const {
    const BaseResourceData* data = config.ResourceData();
    if (!data) {
        engine::Log::Error("GoodsFactory: " + config.ItemId() + " is not a resource");
        return nullptr;
    }
    const ResourceType type = data->ResourceType();
    const std::optional<CurrencyType> currency = CurrencyOf(type);
    // This check also guards the array lookups below, since a type outside the three would index
    // past the configuration's tables.
    if (!currency) {
        engine::Log::Error("GoodsFactory: " + config.ItemId() + " has resource type " +
                           std::to_string(static_cast<int>(type)) + ", which is out of range");
        return nullptr;
    }
    const auto typeIndex = static_cast<std::size_t>(type);
    int unitPrice = _shopConfig.ResourcesPriceMap()[typeIndex];
    int discount = discountValue;
    // A failed draw leaves 0 here, so the negative request never reaches the good.
    if (discount < 0) _discountCalculator.TryGetDiscount(discount);
    if (discount > 0) unitPrice = DiscountedUnitPrice(unitPrice, discount);
    const int amount = goodAmount == 0 ? DrawAmount(typeIndex) : goodAmount;

    auto good = std::make_unique<ItemGood>();
    good->SetGood(config);
    good->SetGoodData(isAvalible);
    good->SetAmount(amount);
    // Multiplied in 64 bits and clamped, so an amount passed in by a caller cannot overflow the
    // int price.
    const long long price = static_cast<long long>(unitPrice) * amount;
    good->SetPrice(*currency, static_cast<int>(std::clamp<long long>(price, INT_MIN, INT_MAX)));
    good->SetDiscount(discount);
    return good;
}

// One index serves two parallel lists: with weights {50, 30, 20} and amounts {1, 5, 10}, index 1
// yields 5.
int GoodsFactory::DrawAmount(std::size_t typeIndex) const {
    const std::vector<int>& amounts = _shopConfig.AmountMap()[typeIndex];
    const int index = _chanceCalculator.CheckChance(_shopConfig.AmountChancesMap()[typeIndex]);
    // The loader keeps both lists the same length with a positive total; a bare config has none.
    if (index < 0 || static_cast<std::size_t>(index) >= amounts.size()) return 1;
    return amounts[static_cast<std::size_t>(index)];
}

}  // namespace economy
