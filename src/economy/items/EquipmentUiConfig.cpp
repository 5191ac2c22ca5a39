/*
 * Loads the sprite names and rarity texts that items are drawn with and serves them by rarity or
 * slot. ReadKeyed handles the three lists whose entries name their rarity or slot, while the
 * rarity texts are taken by position. Loading fills a temporary config and moves its tables out at
 * the end. The getters pass through Index, so they return a reference for every enum value.
 */
#include "economy/items/EquipmentUiConfig.h"

#include "core/ConfigReader.h"
#include "economy/items/ItemConfigReading.h"

namespace economy {
namespace {

using namespace item_reading;

// Falls back to entry 0 for a number past the table: with a count of 6, 5 stays 5 while 6 becomes
// 0. A negative value turns into a huge size_t and ends at 0 too.
template <class TEnum>
std::size_t Index(TEnum value, std::size_t count) {
    const auto index = static_cast<std::size_t>(value);
    return index < count ? index : 0;
}

// One entry per enumeration value in `list`, keyed by `key`; `read` takes the entry.
template <class TEnum, std::size_t N, class TParse, class TRead>
bool ReadKeyed(content::ConfigReader& reader, const content::ConfigNode& list, const char* key,
               const std::array<std::string_view, N>& names, TParse parse, TRead read) {
    const std::size_t count = list.Size();
    if (!list.IsArray()) return false;
    std::array<bool, N> seen{};
    for (std::size_t i = 0; i < count; ++i) {
        content::ConfigNode entry = list.At(i);
        content::ConfigNode keyNode = entry[key];
        const std::optional<TEnum> value = parse(keyNode);
        if (!value) return false;
        const auto index = static_cast<std::size_t>(*value);
        if (seen[index]) {
            reader.Report(keyNode.Path(),
                          "duplicate entry for \"" + std::string(names[index]) + "\"");
            return false;
        }
        seen[index] = true;
        if (!read(entry, index)) return false;
    }
    // Reports only the first absent value, in enumeration order, then stops.
    for (std::size_t i = 0; i < N; ++i) {
        if (seen[i]) continue;
        reader.Report(list.Path(), "missing the entry for \"" + std::string(names[i]) + "\"");
        return false;
    }
    return true;
}

}  // namespace

const EquipmentUiData& EquipmentUiConfig::GetUiData(EquipmentRarity rarity) const {
    return EquipmentUiMap[Index(rarity, EquipmentUiMap.size())];
}

const std::string& EquipmentUiConfig::GetScrollIcon(EquipmentSlot slot) const {
    return ScrollsUiMap[Index(slot, ScrollsUiMap.size())];
}

const std::string& EquipmentUiConfig::GetPartIcon(EquipmentSlot slot) const {
    return PartsUiMap[Index(slot, PartsUiMap.size())];
}

const std::string& EquipmentUiConfig::GetRarityText(EquipmentRarity rarity) const {
    return RarityTexts[Index(rarity, RarityTexts.size())];
}

bool EquipmentUiConfig::Load(content::ConfigReader& reader, EquipmentUiConfig& out) {
    content::ConfigNode root = reader.Root();
    EquipmentUiConfig loaded;
    const bool framesOk = ReadKeyed<EquipmentRarity>(
        reader, root["EquipmentUiMap"], "Rarity", EquipmentRarityNames, ReadRarity,
        [&](const content::ConfigNode& entry, std::size_t index) {
            auto frame = ReadText(entry["Frame"]);
            // Rectangle is read only when Frame was good, so testing it alone proves that both
            // hold text before they are moved.
            auto rectangle = frame ? ReadText(entry["Rectangle"]) : std::nullopt;
            if (!rectangle) return false;
            loaded.EquipmentUiMap[index] = {std::move(*frame), std::move(*rectangle)};
            return true;
        });
    if (!framesOk) return false;
    // One reader for both icon tables, which differ only in key and target. `icons` is filled by
    // slot number, whatever the order in the JSON.
    auto readIcons = [&](const char* key, std::array<std::string, EquipmentSlotCount>& icons) {
        return ReadKeyed<EquipmentSlot>(reader, root[key], "Slot", EquipmentSlotNames, ReadSlot,
                                        [&](const content::ConfigNode& entry, std::size_t index) {
                                            auto sprite = ReadText(entry["Sprite"]);
                                            if (!sprite) return false;
                                            icons[index] = std::move(*sprite);
                                            return true;
                                        });
    };
    if (!readIcons("ScrollsUiMap", loaded.ScrollsUiMap) ||
        !readIcons("PartsUiMap", loaded.PartsUiMap))
        return false;

    // These entries carry no key, so their order alone ties them to a rarity; two swapped texts
    // would load without a fault and show under the wrong rarity.
    content::ConfigNode texts = root["RarityTexts"];
    const std::size_t count = texts.Size();
    // Checked before the count, so a fault already reported ends the load here without a second
    // message about the number of terms.
    if (!reader.Ok()) return false;
    if (count != EquipmentRarityCount) {
        reader.Report(texts.Path(),
                      "expected 6 terms (one per rarity), found " + std::to_string(count));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        auto text = ReadText(texts.At(i));
        if (!text) return false;
        loaded.RarityTexts[i] = std::move(*text);
    }
    if (!reader.Ok()) return false;

    // Moves the four tables one by one, which leaves the engine::Object part of `out` as it was.
    out.EquipmentUiMap = std::move(loaded.EquipmentUiMap);
    out.ScrollsUiMap = std::move(loaded.ScrollsUiMap);
    out.PartsUiMap = std::move(loaded.PartsUiMap);
    out.RarityTexts = std::move(loaded.RarityTexts);
    return true;
}

}  // namespace economy
