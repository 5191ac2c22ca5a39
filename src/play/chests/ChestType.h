#pragma once
// The kinds of chest a battle knows, with their content-file names so loaders can parse them
// and report an unknown one.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace battle {

enum class ChestType { BattleChest = 0, BossChest = 1, MiniBossChest = 2 };

inline constexpr int ChestTypeCount = 3;

namespace detail {
inline constexpr std::array<std::string_view, ChestTypeCount> ChestTypeNames{
    "BattleChest", "BossChest", "MiniBossChest"};
}

// Empty for a value outside the enumeration.
constexpr std::string_view ToString(ChestType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < detail::ChestTypeNames.size() ? detail::ChestTypeNames[index]
                                                 : std::string_view{};
}

// Exact, case-sensitive match of the enumerator name.
constexpr std::optional<ChestType> ParseChestType(std::string_view text) {
    for (std::size_t i = 0; i < detail::ChestTypeNames.size(); ++i)
        if (detail::ChestTypeNames[i] == text) return static_cast<ChestType>(i);
    return std::nullopt;
}

}  // namespace battle
