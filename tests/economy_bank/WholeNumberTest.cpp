/*
 * Pins the conversion from double to a 32-bit integer with a table of values. Fractions are
 * dropped toward zero, finite values past either end are held at that end, and NaN gives 0.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/WholeNumber.h"

namespace core {
namespace {

TEST(WholeNumberTest, TruncatesTowardZeroAndSaturates) {
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double Value;
        std::int32_t Expected;
    };
    // 2147483647.9 reaches the highest value by truncation, while 2147483648.0 is already past it
    // and is held there. Both infinities expect the lowest value, so positive infinity does not
    // follow the finite rule.
    const std::vector<Case> cases = {
        {0.4, 0},
        {-0.4, 0},
        {37.9, 37},
        {-10.7, -10},
        {2147483647.9, highest},
        {2147483648.0, highest},
        {3000000000.0, highest},
        {-2147483648.9, lowest},
        {-2147483649.0, lowest},
        {-3000000000.0, lowest},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {infinity, lowest},
        {-infinity, lowest},
    };
    for (const Case& c : cases) EXPECT_EQ(ToWholeNumber(c.Value), c.Expected) << c.Value;
}

}  // namespace
}  // namespace core
