#pragma once
// Short text for large numbers: thousands are folded into a suffix (12345 -> "12.3K").
#include <array>
#include <string>
#include <string_view>

namespace core {

class FormatNumsHelper {
  public:
    // Index = how many times the number was divided by 1000.
    static const std::array<std::string_view, 63> names;

    // Below 9999 (negatives included) the number is shown in full. Above, at most one decimal
    // below 99 and none from 99 up, rounded half away from zero on 15 significant digits.
    static std::string FormatNums(double num);
};

}  // namespace core
