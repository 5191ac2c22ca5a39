/*
 * Digs the login stamp out of a save text and turns it into UTC milliseconds. FromSaveText walks
 * down the JSON and hands the date-time to ParseIso8601, which reads fixed columns with Digits; a
 * mismatch at a step gives an empty result instead of an exception.
 */
#include "server/rules/LoginStamp.h"

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

namespace server {
namespace {
// Reads exactly `count` digits at `at`, with no sign or space allowed. `out` may hold a partial
// number after a false return.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

std::optional<std::int64_t> LoginStamp::ParseIso8601(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test stands before the first text[...] access, since Digits has only proved four
    // characters by then.
    if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
        !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day) ||
        text[10] != 'T' || !Digits(text, 11, 2, hour) || text[13] != ':' ||
        !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    std::size_t at = 19;
    int millis = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        // The scale goes 100, 10, 1, then 0, so ".25" gives 250 and digits after the third add
        // nothing.
        int scale = 100;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            millis += (text[at] - '0') * scale;
            scale /= 10;
            ++at;
        }
    }
    int offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int oh = 0, om = 0;
        if (!Digits(text, at + 1, 2, oh) || at + 3 >= text.size() || text[at + 3] != ':' ||
            !Digits(text, at + 4, 2, om))
            return std::nullopt;
        offsetMinutes = (text[at] == '-' ? -1 : 1) * (oh * 60 + om);
        at += 6;
    }
    // Trailing characters make the whole text unreadable. With no offset at all, offsetMinutes
    // stays 0 and the time counts as UTC.
    if (at != text.size()) return std::nullopt;
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                              std::chrono::day(unsigned(day))};
    // date.ok() rejects days such as 30 February. Second 60 is let through for leap seconds and
    // rolls into the next minute.
    if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
    const auto local =
        sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millis);
    // Subtracting the offset gives UTC: 23:10:05.250+01:00 becomes 22:10:05.250.
    return duration_cast<milliseconds>((local - minutes(offsetMinutes)).time_since_epoch()).count();
}

std::optional<std::int64_t> LoginStamp::FromSaveText(std::string_view saveText) {
    // With exceptions off, bad JSON yields a discarded value, which fails the is_object test.
    const auto root = nlohmann::json::parse(saveText, nullptr, false);
    if (!root.is_object()) return std::nullopt;
    const auto fields = root.find("saveFields");
    if (fields == root.end() || !fields->is_object()) return std::nullopt;
    const auto stamp = fields->find("TimeLastLoginGame");
    if (stamp == fields->end() || !stamp->is_string()) return std::nullopt;
    // The field holds JSON text: a quoted date-time.
    const auto inner = nlohmann::json::parse(stamp->get_ref<const std::string&>(), nullptr, false);
    if (!inner.is_string()) return std::nullopt;
    return ParseIso8601(inner.get_ref<const std::string&>());
}

}  // namespace server
