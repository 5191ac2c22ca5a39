#pragma once
// Float to 32-bit whole number as stored or shown: truncated toward zero, saturated at the
// limits; +infinity gives the lowest value and NaN gives 0 (the game's rule, kept as is).
#include <cmath>
#include <cstdint>
#include <limits>

namespace battle {

inline std::int32_t ToWholeNumber(double value) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    if (std::isinf(value)) return lowest;
    if (value <= static_cast<double>(lowest)) return lowest;
    if (value >= static_cast<double>(highest)) return highest;
    return static_cast<std::int32_t>(value);
}

}  // namespace battle
