/*
 * Converts between a clock moment with its UTC offset and ISO 8601 text. The moment itself is kept
 * in UTC: writing adds the offset before splitting it into date and time, and parsing subtracts it
 * again. Parsing moves one position through the text, which the helpers advance only on a match.
 * The JSON functions use the same two conversions, so anything finer than a millisecond is lost on
 * the way through JSON.
 */
#include "save/LocalDateTime.h"

#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

namespace save {
namespace {

using namespace std::chrono;

// Reads exactly `count` digits; the text is not locale-dependent, so neither is this.
bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
    // Checked before any character is read, so the loop stays inside the text.
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

LocalDateTime LocalDateTime::FromTimePoint(Clock::time_point moment) {
    const std::time_t seconds = Clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC with daylight saving included: 7200 becomes 120 minutes.
    return {moment, static_cast<int>(local.tm_gmtoff / 60)};
}

std::string LocalDateTime::ToIso8601() const {
    // floor rounds down before 1970 too, where a plain cast would round towards zero.
    const auto sinceEpoch = floor<milliseconds>(_moment.time_since_epoch());
    const auto localMs = sinceEpoch + minutes(_offsetMinutes);
    // Rounding down keeps the time of day from going negative: half an hour after the epoch at
    // offset -60 is -30 minutes, which gives the day before and 23:30.
    const auto day = floor<days>(localMs);
    const year_month_day date{sys_days(day)};
    const hh_mm_ss<milliseconds> time{localMs - day};
    // The sign is printed on its own, so the divisions need a positive number: -210 gives
    // "-03:30".
    const int offset = _offsetMinutes < 0 ? -_offsetMinutes : _offsetMinutes;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03d%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()),
                  static_cast<int>(time.subseconds().count()), _offsetMinutes < 0 ? '-' : '+',
                  offset / 60, offset % 60);
    return buffer;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    std::size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, at, 4, y) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, mo) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, d) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, h) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, mi) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, s))
        return std::nullopt;
    int millis = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        // The scale falls to 0 after three digits, so further ones are accepted but dropped
        // without rounding: ".25" gives 250 and ".1239" gives 123.
        int scale = 100;
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            millis += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
        if (at == first) return std::nullopt;
    }
    int offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const bool negative = text[at] == '-';
        ++at;
        int oh = 0, om = 0;
        if (!ReadDigits(text, at, 2, oh) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, om))
            return std::nullopt;
        if (oh > 18 || om > 59) return std::nullopt;
        // The sign covers hours and minutes alike: "-03:30" gives -210.
        offsetMinutes = (negative ? -1 : 1) * (oh * 60 + om);
    } else {
        return std::nullopt;
    }
    // Refuses text that goes on after a complete date-time.
    if (at != text.size()) return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)),
                              day(static_cast<unsigned>(d))};
    // The digits alone allow 30 February or 25:00, which are refused here, as is a leap second
    // written as 60.
    if (!date.ok() || y < FirstYear || y > LastYear || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    // These are the local clock's figures; taking off the offset gives UTC, so 14:03 at +02:00
    // becomes 12:03.
    const auto local = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(millis);
    return LocalDateTime(time_point_cast<Clock::duration>(local - minutes(offsetMinutes)),
                         offsetMinutes);
}

void to_json(nlohmann::json& json, const LocalDateTime& value) {
    json = value.ToIso8601();
}

void from_json(const nlohmann::json& json, LocalDateTime& value) {
    // get_ref throws a type_error itself when the value is not a string, so both kinds of bad
    // input reach the caller as the same exception type.
    const auto parsed = LocalDateTime::Parse(json.get_ref<const std::string&>());
    if (!parsed) throw nlohmann::json::type_error::create(302, "not an ISO 8601 date-time", &json);
    value = *parsed;
}

}  // namespace save
