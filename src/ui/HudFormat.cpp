/*
 * Writes the digits by hand into small fixed arrays on the stack and copies out only the finished
 * characters.
 */
#include "ui/HudFormat.h"

#include <cstdint>

namespace battle {

std::string HudFormat::PlayTime(int totalSeconds) {
    const int seconds = totalSeconds > 0 ? totalSeconds : 0;
    // The second modulo drops whole hours: 3675 seconds are 61 minutes, shown as 01, and rest is
    // 15, giving "01:15".
    const int minutes = (seconds / 60) % 60;
    const int rest = seconds % 60;
    const char text[] = {static_cast<char>('0' + minutes / 10),
                         static_cast<char>('0' + minutes % 10), ':',
                         static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
    // The array has no terminating zero, so its length must be passed.
    return std::string(text, sizeof(text));
}

std::string HudFormat::Thousands(int value) {
    // Widened so the lowest int negates safely.
    std::int64_t magnitude = value;
    const bool negative = magnitude < 0;
    if (negative) magnitude = -magnitude;
    char buffer[16];  // "-2,147,483,648" is 14 characters
    int at = static_cast<int>(sizeof(buffer));
    int digits = 0;
    do {
        // Filled from the end backwards: 12345 stores 5, 4, 3, then a comma, then 2 and 1.
        if (digits > 0 && digits % 3 == 0) buffer[--at] = ',';
        buffer[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative) buffer[--at] = '-';
    return std::string(buffer + at,
                       static_cast<std::size_t>(static_cast<int>(sizeof(buffer)) - at));
}

}  // namespace battle
