#pragma once
// The stored record of one daily good; member names are the JSON member names of the records
// under the DailyGoods key, kept in tile order.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace economy {

struct ItemGoodSaveData {
    std::string ItemId;
    int Amount = 0;
    int Discount = 0;  // percent
    bool IsAvalible = false;

    friend bool operator==(const ItemGoodSaveData&, const ItemGoodSaveData&) = default;
};

// Reading throws nlohmann's exceptions on a missing member, a wrong kind, an amount outside
// 1..ShopConfig::MaxAmount or a discount outside 0..99 (either would make a wrong price);
// callers catch them.
void to_json(nlohmann::json& json, const ItemGoodSaveData& value);
void from_json(const nlohmann::json& json, ItemGoodSaveData& value);

}  // namespace economy
