#pragma once
// The device's local calendar day of a moment, and the short date text it is stored as
// ("YYYY-MM-DD", the same in every locale, so a changed language never reads as another day).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class LocalCalendar {
  public:
    static std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point moment);
    static std::string ShortDateText(std::chrono::year_month_day date);
    // Empty for text that is not a valid "YYYY-MM-DD" date of the years a save date may name
    // (save::LocalDateTime::FirstYear..LastYear).
    static std::optional<std::chrono::year_month_day> ParseShortDate(std::string_view text);
};

}  // namespace services
