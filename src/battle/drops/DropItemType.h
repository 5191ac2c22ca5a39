#pragma once
// The kinds of pickups a death leaves, with their content-file names so loaders can parse
// them and report an unknown one.
#include <array>
#include <optional>
#include <string_view>

namespace battle {

enum class DropItemType { Magnet = 0, Food = 1, Exp = 2 };

inline constexpr int DropItemTypeCount = 3;

namespace detail {
inline constexpr std::array<std::string_view, DropItemTypeCount> DropItemTypeNames{"Magnet", "Food",
                                                                                   "Exp"};
}

// Empty for a value outside the enumeration.
constexpr std::string_view ToString(DropItemType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < detail::DropItemTypeNames.size() ? detail::DropItemTypeNames[index]
                                                    : std::string_view{};
}

// Exact, case-sensitive match of the enumerator name.
constexpr std::optional<DropItemType> ParseDropItemType(std::string_view text) {
    for (std::size_t i = 0; i < detail::DropItemTypeNames.size(); ++i)
        if (detail::DropItemTypeNames[i] == text) return static_cast<DropItemType>(i);
    return std::nullopt;
}

}  // namespace battle
