#pragma once
// The one float-to-whole-number conversion for every amount shown or stored as a 32-bit whole
// number: truncated toward zero, saturated at the limits, NaN gives 0 and +infinity the lowest.
#include <cmath>
#include <cstdint>
#include <limits>

namespace core {

inline std::int32_t ToWholeNumber(double value) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) return 0;
    // +infinity lands on the lowest value: the game's rule, kept as players have seen it.
    if (std::isinf(value)) return lowest;
    if (value >= static_cast<double>(highest) + 1.0) return highest;
    if (value < static_cast<double>(lowest)) return lowest;
    return static_cast<std::int32_t>(value);
}

}  // namespace core
