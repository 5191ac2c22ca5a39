#pragma once
// Range checks for numbers read back from stored JSON: converting a number outside the target
// type is undefined, so every stored number is checked before it is converted.
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace save {

// Whether `number` is a JSON number within [lowest, highest].
template <class T>
bool NumberWithin(const nlohmann::json& number, T lowest, T highest) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    if constexpr (std::is_integral_v<T>) {
        if (number.is_number_unsigned()) {
            const auto value = number.get<std::uint64_t>();
            return std::cmp_greater_equal(value, lowest) && std::cmp_less_equal(value, highest);
        }
        if (number.is_number_integer()) {
            const auto value = number.get<std::int64_t>();
            return std::cmp_greater_equal(value, lowest) && std::cmp_less_equal(value, highest);
        }
    }
    if (!number.is_number()) return false;
    const double value = number.get<double>();
    return value >= static_cast<double>(lowest) && value <= static_cast<double>(highest);
}

// Whether `number` is a JSON number that T can hold.
template <class T>
bool FitsIn(const nlohmann::json& number) {
    return NumberWithin<T>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

// The number under `key` of a stored record, which must lie within [lowest, highest]; throws
// nlohmann::json::out_of_range otherwise, as the record readers expect of a bad record.
template <class T>
T ReadWithin(const nlohmann::json& record, const char* key, T lowest, T highest) {
    const nlohmann::json& number = record.at(key);
    if (!NumberWithin(number, lowest, highest))
        throw nlohmann::json::out_of_range::create(
            406, std::string(key) + " " + number.dump() + " is out of range", &record);
    return number.get<T>();
}

// The number under `key` of a stored record, moved to the nearer bound of [lowest, highest]
// (and logged with the key) when outside it; throws nlohmann::json::type_error when it is no
// number.
template <class T>
T ReadClamped(const nlohmann::json& record, const char* key, T lowest, T highest) {
    const nlohmann::json& number = record.at(key);
    if (!number.is_number())
        throw nlohmann::json::type_error::create(302, std::string(key) + " is no number", &record);
    if (NumberWithin(number, lowest, highest)) return number.get<T>();
    const T kept = number.get<double>() < static_cast<double>(lowest) ? lowest : highest;
    engine::Log::Warning(std::string("Save record: ") + key + " " + number.dump() +
                         " is out of its range; " + std::to_string(kept) + " is used");
    return kept;
}

}  // namespace save
