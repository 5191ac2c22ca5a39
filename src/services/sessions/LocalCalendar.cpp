/*
 * Converts a moment to the device's local date, writes a date as fixed-width text and reads such
 * text back strictly. SessionManager uses these to store the day of a start and compare it with a
 * later one.
 */
#include "services/sessions/LocalCalendar.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "save/LocalDateTime.h"

namespace services {

std::chrono::year_month_day LocalCalendar::LocalDate(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    // This variant fills the caller's own structure instead of a shared static one.
    localtime_r(&seconds, &local);
    // The C structure counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::string LocalCalendar::ShortDateText(std::chrono::year_month_day date) {
    // A four-digit year needs 10 characters and the terminator, which fits in 16.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::year_month_day> LocalCalendar::ParseShortDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [text](std::size_t from, std::size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + from;
        const char* last = first + length;
        const auto [end, error] = std::from_chars(first, last, value);
        // The whole field must be digits to its end, so 1x is refused. A minus sign does parse,
        // which is why month and day are checked against 1 below.
        if (error != std::errc() || end != last) return std::nullopt;
        return value;
    };
    const auto year = number(0, 4);
    const auto month = number(5, 2);
    const auto day = number(8, 2);
    if (!year || !month || !day || *month < 1 || *day < 1) return std::nullopt;
    // A day beyond the clock's years would hold every later start on the same day.
    if (*year < save::LocalDateTime::FirstYear || *year > save::LocalDateTime::LastYear)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Catches days the month does not have, such as 2023-02-30.
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace services
