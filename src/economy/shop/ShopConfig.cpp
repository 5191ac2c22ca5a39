/*
 * Reads and validates the shop's tuning in one pass. Load fills a local ShopConfig through small
 * range-checking helpers, which report faults to the reader and carry on with whatever value they
 * have. Checks that compare two maps run after the single values have passed, and the result is
 * copied out once the reader reports no fault at all.
 */
#include "economy/shop/ShopConfig.h"

#include <optional>
#include <string>

#include "core/ConfigReader.h"

namespace economy {
namespace {

using content::ConfigNode;

// Returns the value even when it is out of range, so callers must rely on the reader's state
// before using it. A missing node gets no range message of its own.
int ReadInRange(const ConfigNode& node, int lowest, int highest, const std::string& expected) {
    const int value = node.AsInt();
    if (node.Exists() && (value < lowest || value > highest)) node.Fail(expected);
    return value;
}

// Each of the three resource types exactly once, by name; `readRow` reads one value.
template <class TRow, class TReadRow>
void ReadResourceMap(const ConfigNode& map, std::array<TRow, ResourceTypeCount>& rows,
                     TReadRow readRow) {
    if (!map.IsObject()) {
        map.Fail("an object keyed by resource type name");
        return;
    }
    for (const auto& item : map.Raw()->items()) {
        const ConfigNode row = map[item.key()];
        const std::optional<ResourceType> type = ParseResourceType(item.key());
        if (!type) {
            row.Fail("a resource type name (EquipmentPart, ScrollOfEnchant or Ticket)");
            return;
        }
        rows[static_cast<std::size_t>(*type)] = readRow(row);
    }
    // The lookups are made for their side effect: the results are dropped, but a type absent from
    // the map is reported, where its row would otherwise stay at zero or empty.
    for (std::size_t i = 0; i < ResourceTypeCount; ++i)
        map[ToString(static_cast<ResourceType>(i))];  // reports the first one missing
}

std::vector<int> ReadList(const ConfigNode& node, int lowest, int highest,
                          const std::string& expected) {
    std::vector<int> out;
    if (!node.IsArray() || node.Size() == 0) {
        node.Fail("a list of one or more numbers");
        return out;
    }
    for (std::size_t i = 0; i < node.Size(); ++i)
        out.push_back(ReadInRange(node.At(i), lowest, highest, expected));
    return out;
}

// Summed in 64 bits because the list length is not capped: 2148 weights of 1000000 already exceed
// a 32-bit int. All-zero weights pass the range check but leave nothing to draw, hence this
// separate test.
bool HasPositiveSum(const std::vector<int>& weights) {
    long long sum = 0;
    for (int weight : weights) sum += weight;
    return sum > 0;
}

}  // namespace

bool ShopConfig::Load(content::ConfigReader& reader, ShopConfig& out) {
    const ConfigNode root = reader.Root();
    ShopConfig read;
    const std::string price = "a unit price of 1 to " + std::to_string(MaxUnitPrice);
    ReadResourceMap(root["ResourcesPriceMap"], read._resourcesPriceMap, [&](const ConfigNode& row) {
        return ReadInRange(row, 1, MaxUnitPrice, price);
    });
    const ConfigNode chances = root["AmountChancesMap"];
    ReadResourceMap(chances, read._amountChancesMap, [](const ConfigNode& row) {
        return ReadList(row, 0, 1000000, "a weight of 0 to 1000000");
    });
    const ConfigNode amounts = root["AmountMap"];
    const std::string amount = "an amount of 1 to " + std::to_string(MaxAmount);
    ReadResourceMap(amounts, read._amountMap,
                    [&](const ConfigNode& row) { return ReadList(row, 1, MaxAmount, amount); });
    // Skipped after an earlier fault, when rows may be empty or incomplete and would produce
    // misleading follow-up messages. Equal lengths matter because GoodsFactory uses the index
    // drawn from the weights to pick the amount.
    if (reader.Ok()) {
        for (std::size_t i = 0; i < ResourceTypeCount; ++i) {
            const std::string_view name = ToString(static_cast<ResourceType>(i));
            if (!HasPositiveSum(read._amountChancesMap[i]))
                chances[name].Fail("weights with a sum above 0");
            else if (read._amountChancesMap[i].size() != read._amountMap[i].size())
                amounts[name].Fail("as many amounts as AmountChancesMap has weights (" +
                                   std::to_string(read._amountChancesMap[i].size()) + ")");
        }
    }

    const ConfigNode discounts = root["DiscountMap"];
    if (!discounts.IsArray()) discounts.Fail("a list of {Weight, Discount} entries");
    // Fail does not leave the function, so the loop condition tests for an array again. An empty
    // list is accepted here, unlike the weight and amount lists.
    for (std::size_t i = 0; discounts.IsArray() && i < discounts.Size(); ++i) {
        const ConfigNode entry = discounts.At(i);
        const int weight = ReadInRange(entry["Weight"], 1, 1000000, "a weight of 1 to 1000000");
        // Stopping at 99 keeps a discounted good from being free by configuration, and matches the
        // range accepted for stored goods.
        const int discount = ReadInRange(entry["Discount"], 1, 99, "a discount of 1 to 99");
        read._discountMap.push_back({weight, discount});
    }

    read._goldIcon = root["GoldIcon"].AsString();
    read._emeraldIcon = root["EmeraldIcon"].AsString();
    // Everything up to here went into the local object, so returning now leaves the caller's
    // configuration as it was.
    if (!reader.Ok()) return false;
    out._resourcesPriceMap = read._resourcesPriceMap;
    out._amountChancesMap = std::move(read._amountChancesMap);
    out._amountMap = std::move(read._amountMap);
    out._discountMap = std::move(read._discountMap);
    out._goldIcon = std::move(read._goldIcon);
    out._emeraldIcon = std::move(read._emeraldIcon);
    return true;
}

}  // namespace economy
