/*
 * Defines the kinds, resource types, rarities and slots of items and converts them to and from
 * their names. Each enumeration is paired with a table in which a name's position equals the
 * enumerator's number, and the helpers in detail search or index these tables. Failure shows as an
 * empty optional or an empty view. A new enumerator needs its name at the same position and, for a
 * rarity or slot, a higher count.
 */
#pragma once
// The item enumerations. Their numbers are stored in saves and index every per-rarity table,
// so the values are fixed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace economy {

enum class ItemType : std::int32_t {
    Resource = 0,
    Equipment = 1,
};

enum class ResourceType : std::int32_t {
    EquipmentPart = 0,
    ScrollOfEnchant = 1,
    Ticket = 2,
};

// Numeric order is rank order: Special ranks below Rare, Epic above Legendary.
enum class EquipmentRarity : std::int32_t {
    Common = 0,
    Special = 1,
    Rare = 2,
    Unique = 3,
    Legendary = 4,
    Epic = 5,
};

enum class EquipmentSlot : std::int32_t {
    Weapon = 0,
    Body = 1,
    Gaiters = 2,
    Boots = 3,
    Gloves = 4,
    Neklace = 5,
};

// Raise a count together with its name table. A std::array with too few initialisers still
// compiles and ends in empty names, which ParseName would then match for an empty input.
inline constexpr std::size_t EquipmentRarityCount = 6;
inline constexpr std::size_t EquipmentSlotCount = 6;

inline constexpr std::array<std::string_view, 2> ItemTypeNames = {"Resource", "Equipment"};
inline constexpr std::array<std::string_view, 3> ResourceTypeNames = {"EquipmentPart",
                                                                      "ScrollOfEnchant", "Ticket"};
inline constexpr std::array<std::string_view, EquipmentRarityCount> EquipmentRarityNames = {
    "Common", "Special", "Rare", "Unique", "Legendary", "Epic"};
// Lookups compare exactly, so configuration has to spell "Neklace" this way.
inline constexpr std::array<std::string_view, EquipmentSlotCount> EquipmentSlotNames = {
    "Weapon", "Body", "Gaiters", "Boots", "Gloves", "Neklace"};

namespace detail {

// Returns the position of the first equal name as the enumerator: "Rare" is found at 2 and becomes
// EquipmentRarity::Rare. TEnum comes first so that callers name it while N is deduced.
template <class TEnum, std::size_t N>
constexpr std::optional<TEnum> ParseName(const std::array<std::string_view, N>& names,
                                         std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<TEnum>(i);
    return std::nullopt;
}

template <class TEnum, std::size_t N>
constexpr std::string_view NameOf(const std::array<std::string_view, N>& names, TEnum value) {
    // The cast to an unsigned type turns a negative number into a huge one, so the single
    // comparison below refuses both -1 and N.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

}  // namespace detail

// By exact name; the empty optional for anything else.
constexpr std::optional<ItemType> ParseItemType(std::string_view name) {
    return detail::ParseName<ItemType>(ItemTypeNames, name);
}
constexpr std::optional<ResourceType> ParseResourceType(std::string_view name) {
    return detail::ParseName<ResourceType>(ResourceTypeNames, name);
}
constexpr std::optional<EquipmentRarity> ParseEquipmentRarity(std::string_view name) {
    return detail::ParseName<EquipmentRarity>(EquipmentRarityNames, name);
}
constexpr std::optional<EquipmentSlot> ParseEquipmentSlot(std::string_view name) {
    return detail::ParseName<EquipmentSlot>(EquipmentSlotNames, name);
}

// Empty for a value outside the enumeration.
constexpr std::string_view ToString(ItemType value) {
    return detail::NameOf(ItemTypeNames, value);
}
constexpr std::string_view ToString(ResourceType value) {
    return detail::NameOf(ResourceTypeNames, value);
}
constexpr std::string_view ToString(EquipmentRarity value) {
    return detail::NameOf(EquipmentRarityNames, value);
}
constexpr std::string_view ToString(EquipmentSlot value) {
    return detail::NameOf(EquipmentSlotNames, value);
}

// Takes a plain int so that a raw number can be tested before it is cast: 0 to 5 pass, -1 and 6 do
// not.
constexpr bool IsValidRarity(int rarity) {
    return rarity >= 0 && rarity < static_cast<int>(EquipmentRarityCount);
}

}  // namespace economy
