#include "core/FormatNumsHelper.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace core {

namespace {

constexpr double AbbreviateFrom = 9999.0;
constexpr double OneDecimalBelow = 99.0;
constexpr int SignificantDigits = 15;

// Shortest text that reads back as the same number.
std::string DefaultText(double num) {
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, num).ptr;
    return std::string(static_cast<const char*>(buffer), end);
}

// num = 0.d0d1...d14 * 10^(exponent + 1), i.e. the first digit stands at 10^exponent.
struct Significand {
    std::string digits;
    int exponent = 0;
};

Significand ToSignificand(double num) {
    // "d.dddddddddddddde+X"
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, num,
                                    std::chars_format::scientific, SignificantDigits - 1)
                          .ptr;
    Significand result;
    result.digits.assign(1, buffer[0]);
    result.digits.append(buffer + 2, buffer + 1 + SignificantDigits);
    const char* exponentText = buffer + 2 + SignificantDigits;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, end, result.exponent);
    return result;
}

// Decimal digits of num * 10^decimals rounded half away from zero, most significant first.
std::string RoundedDigits(const Significand& num, int decimals) {
    const int kept = num.exponent + decimals + 1;
    if (kept >= SignificantDigits)
        return num.digits + std::string(static_cast<std::size_t>(kept - SignificantDigits), '0');
    if (kept <= 0) return (kept == 0 && num.digits[0] >= '5') ? "1" : "0";

    std::string digits = num.digits.substr(0, static_cast<std::size_t>(kept));
    if (num.digits[static_cast<std::size_t>(kept)] < '5') return digits;
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
    return digits;
}

// The patterns "#.#" (oneDecimal) and "#" for a finite num >= 0.
std::string PatternText(double num, bool oneDecimal) {
    std::string digits = RoundedDigits(ToSignificand(num), oneDecimal ? 1 : 0);
    if (!oneDecimal) return digits;
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    const char tenth = digits.back();
    digits.pop_back();
    if (tenth != '0') {
        digits += '.';
        digits += tenth;
    }
    return digits;
}

}  // namespace

// No "B" (3 is "T"), 4 and 5 are both "q", and the b-series starts at "bb".
const std::array<std::string_view, 63> FormatNumsHelper::names = {
    "",   "K",  "M",  "T",  "q",  "q",  "Q",  "s",  "S",  "O",  "N",  "D",  "aa", "ab", "ac", "ad",
    "ae", "af", "ag", "ah", "ai", "aj", "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at",
    "au", "av", "aw", "ax", "ay", "az", "bb", "bc", "bd", "be", "bf", "bg", "bh", "bi", "bj", "bk",
    "bl", "bm", "bn", "bo", "bp", "bq", "br", "bs", "bt", "bu", "bv", "bw", "bx", "by", "bz",
};

std::string FormatNumsHelper::FormatNums(double num) {
    if (num == 0.0) return "0";
    // NaN and infinities have no digits to fold.
    if (num < AbbreviateFrom || !std::isfinite(num)) return DefaultText(num);
    std::size_t index = 0;
    while (index + 1 < names.size() && num >= AbbreviateFrom) {
        num /= 1000.0;
        ++index;
    }
    std::string text = PatternText(num, num < OneDecimalBelow);
    text += names[index];
    return text;
}

}  // namespace core
