/*
 * Checks the short text made for large numbers. A value below 9999 is printed without a suffix;
 * otherwise it is divided by 1000 repeatedly, moving to the next suffix each time, until it drops
 * below 9999 or the suffixes run out. The tests pin the switching points and rounding, the order
 * of the suffixes, and the output beyond the last one.
 */
#include "core/FormatNumsHelper.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using core::FormatNumsHelper;

struct Case {
    double num;
    std::string expected;
};

TEST(FormatNumsHelperTest, FormatsTheTable) {
    // 9999 becomes 9.999, rounds to 10.0 and loses its zero: 10K. 9998999 stops at 9998.999 and
    // gives 9999K, while 9999000 reaches 9999 exactly and is divided once more, giving 10M.
    // Negative numbers are below 9999 from the start, so they get no suffix.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.25, "0.25"},
        {1.5, "1.5"},
        {-5.0, "-5"},
        {-12345.0, "-12345"},
        {-1e300, "-1e+300"},
        {9998.0, "9998"},
        {9998.5, "9998.5"},
        {9999.0, "10K"},
        {12345.0, "12.3K"},
        {12355.0, "12.4K"},  // half away from zero on the decimal digits
        {98940.0, "98.9K"},
        {98950.0, "99K"},  // 99.0: no trailing zero
        {99000.0, "99K"},
        {99400.0, "99K"},  // 99 and above: whole numbers
        {99999.0, "100K"},
        {1e6, "1000K"},  // the loop stops once the value is below 9999
        {9998999.0, "9999K"},
        {9999000.0, "10M"},
        {1e7, "10M"},
        {123456789.0, "123M"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumsHelper::FormatNums(c.num), c.expected) << c.num;
}

TEST(FormatNumsHelperTest, EverySuffixInOrder) {
    // Eleven short suffixes, 26 starting with `a` and 25 starting with `b` make 62. The table
    // holds one more, the empty entry at index 0.
    std::vector<std::string> suffixes = {"K", "M", "T", "q", "q", "Q", "s", "S", "O", "N", "D"};
    for (char c = 'a'; c <= 'z'; ++c) suffixes.push_back(std::string("a") + c);
    for (char c = 'b'; c <= 'z'; ++c) suffixes.push_back(std::string("b") + c);
    ASSERT_EQ(suffixes.size() + 1, FormatNumsHelper::names.size());
    EXPECT_EQ(FormatNumsHelper::names[0], "");

    for (std::size_t i = 0; i < suffixes.size(); ++i) {
        // Index 0 gives 1e4 and index 61 gives 1e187. Parsing the text avoids the rounding error
        // that repeated multiplication would build up.
        const double num = std::stod("1e" + std::to_string(3 * (i + 1) + 1));  // 10 * 1000^(i+1)
        EXPECT_EQ(FormatNumsHelper::FormatNums(num), "10" + suffixes[i]) << "index " << i + 1;
    }
}

TEST(FormatNumsHelperTest, StopsAtTheLastSuffix) {
    EXPECT_EQ(FormatNumsHelper::FormatNums(9.999e186), "10bz");
    // After 62 divisions the value is still 9999, but no suffix is left, so it stays as it is.
    EXPECT_EQ(FormatNumsHelper::FormatNums(9.999e189), "9999bz");
    // The last suffix stands for 1e186, which leaves 1e114: a one and 114 zeros.
    EXPECT_EQ(FormatNumsHelper::FormatNums(1e300), "1" + std::string(114, '0') + "bz");
    // About 1.8e122 remains, which has 123 digits: 15 significant ones, then 108 zeros.
    EXPECT_EQ(FormatNumsHelper::FormatNums(DBL_MAX),
              "179769313486232" + std::string(108, '0') + "bz");
}

}  // namespace
