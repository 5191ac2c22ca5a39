/*
 * Turns the equipment parameter JSON into per-slot tables and answers lookups on them. Load runs
 * the three lists through ReadPerSlot, which checks that the slots are complete and unique, while
 * ReadParameter parses the table of six rarity entries found in each. Results gather in locals and
 * reach the output object only once all lists have passed. The extra-parameter pools are found by
 * search, the base and enchant tables by slot number, and the lookups return pointers into the
 * object's own storage.
 */
#include "economy/items/EquipmentParametersConfig.h"

#include <string>

#include "core/ConfigReader.h"
#include "economy/items/ItemConfigReading.h"

namespace economy {
namespace {

using namespace item_reading;

// Gives nullopt at the first fault, so a partly filled table never gets out. Position in the JSON
// list is the rarity number: the third entry lands at index 2, which ParametersDataByParameter::At
// later uses as its index.
std::optional<ParametersDataByParameter> ReadParameter(content::ConfigReader& reader,
                                                       const content::ConfigNode& node) {
    ParametersDataByParameter parameter;
    const auto type = ReadParameterType(node["ParameterType"]);
    if (!type) return std::nullopt;
    parameter.ParameterType = *type;
    content::ConfigNode rarities = node["ParametersDataByRarities"];
    const std::size_t count = rarities.Size();
    if (!rarities.IsArray()) return std::nullopt;
    if (count != EquipmentRarityCount) {
        reader.Report(
            rarities.Path(),
            "expected 6 entries (one per rarity, Common to Epic), found " + std::to_string(count));
        return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode entry = rarities.At(i);
        const auto value = ReadFinite(entry["Value"]);
        // The modifier is read only after a good value, so the single test below covers both and
        // *value holds a number when the entry is stored.
        const auto modifyer = value ? ReadModifyerType(entry["ModifyerType"]) : std::nullopt;
        if (!modifyer) return std::nullopt;
        parameter.ParametersDataByRarities.push_back({*value, *modifyer});
    }
    return parameter;
}

// One entry per slot in `list`; `read` fills the slot's entry.
template <class TRead>
bool ReadPerSlot(content::ConfigReader& reader, const content::ConfigNode& list, TRead read) {
    const std::size_t count = list.Size();
    if (!list.IsArray()) return false;
    // Indexed by slot number. It catches a repeated slot inside the loop and a missing one after
    // it; both checks are needed, since a list of the right length can still name one slot twice
    // and omit another.
    std::array<bool, EquipmentSlotCount> seen{};
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode entry = list.At(i);
        content::ConfigNode slotNode = entry["Slot"];
        const auto slot = ReadSlot(slotNode);
        if (!slot) return false;
        bool& wasSeen = seen[static_cast<std::size_t>(*slot)];
        if (wasSeen) {
            reader.Report(slotNode.Path(),
                          "duplicate entry for slot \"" + std::string(ToString(*slot)) + "\"");
            return false;
        }
        wasSeen = true;
        if (!read(entry, *slot)) return false;
    }
    for (std::size_t s = 0; s < EquipmentSlotCount; ++s) {
        if (seen[s]) continue;
        reader.Report(list.Path(),
                      "missing the entry for slot \"" + std::string(EquipmentSlotNames[s]) + "\"");
        return false;
    }
    return true;
}

}  // namespace

// The pools keep the order of the JSON list, not slot order, so this searches by Slot instead of
// indexing. The pointer goes stale once the vector is changed or refilled.
const EquipmentDataByRarity* EquipmentParametersConfig::GetEquipmentDataByRarities(
    EquipmentSlot slot) const {
    for (const EquipmentDataByRarity& entry : EquipmentDataByRarities)
        if (entry.Slot == slot) return &entry;
    return nullptr;
}

const ParametersDataByParameter* EquipmentParametersConfig::FindBaseParameters(
    EquipmentSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // The range test comes first because an enum value cast from a stray number could index past
    // the array; the second test covers a slot left without a table.
    if (index >= BaseParametersMap.size() || !BaseParametersMap[index]) return nullptr;
    return &*BaseParametersMap[index];
}

const ParametersDataByParameter* EquipmentParametersConfig::FindEnchantParameters(
    EquipmentSlot slot) const {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= EnchantParametersMap.size() || !EnchantParametersMap[index]) return nullptr;
    return &*EnchantParametersMap[index];
}

// On any false return the tables of `out` keep their earlier contents.
bool EquipmentParametersConfig::Load(content::ConfigReader& reader,
                                     EquipmentParametersConfig& out) {
    content::ConfigNode root = reader.Root();
    std::vector<EquipmentDataByRarity> pools;
    const bool poolsOk =
        ReadPerSlot(reader, root["EquipmentDataByRarities"],
                    [&](const content::ConfigNode& entry, EquipmentSlot slot) {
                        EquipmentDataByRarity pool;
                        pool.Slot = slot;
                        content::ConfigNode list = entry["ParametersDataByParameter"];
                        const std::size_t count = list.Size();
                        if (!list.IsArray()) return false;
                        if (count == 0) {
                            list.Fail("at least one extra parameter");
                            return false;
                        }
                        for (std::size_t i = 0; i < count; ++i) {
                            auto parameter = ReadParameter(reader, list.At(i));
                            if (!parameter) return false;
                            pool.ParametersDataByParameterList.push_back(std::move(*parameter));
                        }
                        pools.push_back(std::move(pool));
                        return true;
                    });
    // Reader faults count as failure even if every callback returned true.
    if (!poolsOk || !reader.Ok()) return false;

    using Map = std::array<std::optional<ParametersDataByParameter>, EquipmentSlotCount>;
    auto readMap = [&](const char* key, Map& map) {
        return ReadPerSlot(reader, root[key],
                           [&](const content::ConfigNode& entry, EquipmentSlot slot) {
                               // The slot entry carries the parameter members itself, next to
                               // "Slot", so the whole entry is passed on, with no nested node as
                               // in the pools.
                               auto parameter = ReadParameter(reader, entry);
                               if (!parameter) return false;
                               map[static_cast<std::size_t>(slot)] = std::move(*parameter);
                               return true;
                           });
    };
    Map base;
    Map enchant;
    if (!readMap("BaseParametersMap", base) || !readMap("EnchantParametersMap", enchant) ||
        !reader.Ok())
        return false;
    // Reached only when all three lists are good, so the tables change together and never mix old
    // and new data.
    out.EquipmentDataByRarities = std::move(pools);
    out.BaseParametersMap = std::move(base);
    out.EnchantParametersMap = std::move(enchant);
    return true;
}

}  // namespace economy
