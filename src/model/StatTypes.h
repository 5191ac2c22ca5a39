#pragma once
// The hero stat selector and the four ways one modifier value is folded into a stat.
#include <cstddef>

namespace battle {

enum class ParameterType {
    Damage = 0,
    MaxHealth = 1,
    ExpMultiplier = 2,
    Speed = 3,
    Armor = 4,
    FoodRestore = 5,
};

inline constexpr std::size_t ParameterTypeCount = 6;

enum class StatModifyerType {
    Total = 0,
    Base = 1,
    BaseMultiplier = 2,
    Add = 3,
};

}  // namespace battle
