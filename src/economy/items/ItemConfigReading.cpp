/*
 * Turns JSON nodes into item enumerations, finite numbers and non-empty texts. The enumeration
 * readers all go through ReadName, which looks the node's string up in a name table and takes its
 * position as the enumerator's number. A bad node is reported through Fail and gives an empty
 * optional, so callers have to test the result before using it.
 */
#include "economy/items/ItemConfigReading.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace economy::item_reading {
namespace {

// The order has to follow the numbers of battle::ParameterType, because ReadName casts the
// position: "Speed" gives 3. Two swapped names would load the wrong stat without an error.
constexpr std::array<std::string_view, 6> ParameterTypeNames = {
    "Damage", "MaxHealth", "ExpMultiplier", "Speed", "Armor", "FoodRestore"};
constexpr std::array<std::string_view, 4> ModifyerTypeNames = {"Total", "Base", "BaseMultiplier",
                                                               "Add"};

template <std::size_t N>
std::string OneOf(const std::array<std::string_view, N>& names) {
    std::string text = "one of ";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) text += ", ";
        text += "\"" + std::string(names[i]) + "\"";
    }
    return text;
}

// The index of the node's name in `names`; reported and empty otherwise.
template <class TEnum, std::size_t N>
std::optional<TEnum> ReadName(const content::ConfigNode& node,
                              const std::array<std::string_view, N>& names) {
    // Existence is tested first because Raw() is dereferenced next. A number is refused too, so 2
    // cannot stand for "Rare".
    if (!node.Exists() || !node.Raw()->is_string()) {
        node.Fail(OneOf(names));
        return std::nullopt;
    }
    const std::string name = node.AsString();
    // The comparison is exact, so "common" does not match "Common".
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<TEnum>(i);
    node.Fail(OneOf(names));
    return std::nullopt;
}

}  // namespace

std::optional<ItemType> ReadItemType(const content::ConfigNode& node) {
    return ReadName<ItemType>(node, ItemTypeNames);
}

std::optional<ResourceType> ReadResourceType(const content::ConfigNode& node) {
    return ReadName<ResourceType>(node, ResourceTypeNames);
}

std::optional<EquipmentSlot> ReadSlot(const content::ConfigNode& node) {
    return ReadName<EquipmentSlot>(node, EquipmentSlotNames);
}

std::optional<EquipmentRarity> ReadRarity(const content::ConfigNode& node) {
    return ReadName<EquipmentRarity>(node, EquipmentRarityNames);
}

std::optional<battle::ParameterType> ReadParameterType(const content::ConfigNode& node) {
    return ReadName<battle::ParameterType>(node, ParameterTypeNames);
}

std::optional<battle::StatModifyerType> ReadModifyerType(const content::ConfigNode& node) {
    return ReadName<battle::StatModifyerType>(node, ModifyerTypeNames);
}

std::optional<skills::PlayerSkillKey> ReadSkillKey(const content::ConfigNode& node) {
    return ReadName<skills::PlayerSkillKey>(node, skills::PlayerSkillKeyNames);
}

std::optional<float> ReadFinite(const content::ConfigNode& node) {
    if (!node.Exists() || !node.Raw()->is_number()) {
        node.Fail("a number");
        return std::nullopt;
    }
    const float value = node.AsFloat();
    // Checked after the conversion to float, since a number such as 1e39 fits a double but lies
    // beyond float's range.
    if (!std::isfinite(value)) {
        node.Fail("a finite number");
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ReadText(const content::ConfigNode& node) {
    // The kind is tested before get, which throws on anything but a string.
    if (!node.Exists() || !node.Raw()->is_string() || node.Raw()->get<std::string>().empty()) {
        node.Fail("a non-empty string");
        return std::nullopt;
    }
    return node.AsString();
}

}  // namespace economy::item_reading
