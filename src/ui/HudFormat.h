#pragma once
// The HUD's own number texts: the battle time as "mm:ss" and whole numbers with thousands
// separators ("N0" in an English culture). Results fit the small-string buffer: no allocation.
#include <string>

namespace battle {

class HudFormat {
  public:
    // The minutes part of the span (0..59, hours are not shown) and the seconds, two digits
    // each: 75 -> "01:15". Negative spans show as "00:00".
    static std::string PlayTime(int totalSeconds);
    // 12345 -> "12,345"; -1234567 -> "-1,234,567".
    static std::string Thousands(int value);
};

}  // namespace battle
