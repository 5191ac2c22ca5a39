/*
 * Converts a daily good's record to and from JSON, checking the numbers on the way in.
 */
#include "economy/shop/ItemGoodSaveData.h"

#include <nlohmann/json.hpp>

#include "economy/shop/ShopConfig.h"
#include "save/NumberRange.h"

namespace economy {
namespace {

int ReadBounded(const nlohmann::json& json, const char* key, int lowest, int highest) {
    return save::ReadWithin(json, key, lowest, highest);
}

}  // namespace

void to_json(nlohmann::json& json, const ItemGoodSaveData& value) {
    json = nlohmann::json{{"ItemId", value.ItemId},
                          {"Amount", value.Amount},
                          {"Discount", value.Discount},
                          {"IsAvalible", value.IsAvalible}};
}

// The lower bounds matter to GoodsFactory, where amount 0 or a negative discount would trigger a
// fresh draw instead of restoring the good. Members are filled in order, so an exception can leave
// the record partly written.
void from_json(const nlohmann::json& json, ItemGoodSaveData& value) {
    value.ItemId = json.at("ItemId").get<std::string>();
    value.Amount = ReadBounded(json, "Amount", 1, ShopConfig::MaxAmount);
    value.Discount = ReadBounded(json, "Discount", 0, 99);
    value.IsAvalible = json.at("IsAvalible").get<bool>();
}

}  // namespace economy
