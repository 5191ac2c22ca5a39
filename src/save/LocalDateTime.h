#pragma once
// A moment with the device's local UTC offset at that moment; its JSON form is ISO 8601 text
// with the offset ("2024-05-01T14:03:07.250+02:00"), written the same in every locale.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace save {

class LocalDateTime {
  public:
    using Clock = std::chrono::system_clock;

    // The years a stored date may name; outside them a moment no longer fits the clock's
    // 64-bit nanoseconds (or is no sound save date), so such text does not parse.
    static constexpr int FirstYear = 1970;
    static constexpr int LastYear = 2200;

    LocalDateTime() = default;
    // The offset is the local one at `moment`.
    static LocalDateTime FromTimePoint(Clock::time_point moment);
    static LocalDateTime Now() { return FromTimePoint(Clock::now()); }
    // Millisecond precision; empty when the text is not "YYYY-MM-DDTHH:MM:SS[.f+](Z|±HH:MM)"
    // or its year lies outside FirstYear..LastYear.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    std::string ToIso8601() const;
    Clock::time_point TimePoint() const { return _moment; }
    int OffsetMinutes() const { return _offsetMinutes; }

    bool operator==(const LocalDateTime&) const = default;

  private:
    LocalDateTime(Clock::time_point moment, int offsetMinutes)
        : _moment(moment), _offsetMinutes(offsetMinutes) {}

    Clock::time_point _moment{};
    int _offsetMinutes = 0;
};

void to_json(nlohmann::json& json, const LocalDateTime& value);
// Throws nlohmann::json::type_error on text that is not such a date-time, as every other
// from_json does; SaveSystem::GetValue turns that into "nothing".
void from_json(const nlohmann::json& json, LocalDateTime& value);

}  // namespace save
