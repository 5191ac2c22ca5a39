/*
 * Converts the monster enumerations to their content names and back. Each enumeration has a name
 * table indexed by the enumerator's value; the public overloads only pick the table and leave the
 * work to two templates, Parse and Name. Everything is constexpr and holds no state.
 */
#pragma once
// The monster enumerations and their names as written in the content files, so loaders can
// turn a JSON string into a value and report an unknown one.
#include <array>
#include <optional>
#include <string_view>

namespace battle {

// The values of these enumerations run from 0 without gaps because they index the name tables; a
// new or moved enumerator needs the same change in its table.
enum class MonsterClass { Standart = 0, MiniBoss = 1, Boss = 2 };

enum class MonsterSpawnType { Standart = 0, Circle = 1, Flock = 2, Nest = 3 };

enum class MonsterSpeedType { Slow = 0, Normal = 1, Fast = 2, VeryFast = 3 };

enum class MonsterType {
    Weak = 0,
    Normal = 1,
    Hard = 2,
    Range = 3,
    RangeNormal = 4,
    RangeHard = 5,
    Flock = 6,
    FlockHard = 7,
    Ring = 8,
    RingHard = 9,
};

// These size the name tables. Too small a count fails to compile, but too large a one leaves empty
// names at the end, and Parse would then accept an empty text.
inline constexpr int MonsterTypeCount = 10;
inline constexpr int MonsterSpeedTypeCount = 4;
inline constexpr int MonsterSpawnTypeCount = 4;

namespace detail {
inline constexpr std::array<std::string_view, MonsterTypeCount> MonsterTypeNames{
    "Weak",      "Normal", "Hard",      "Range", "RangeNormal",
    "RangeHard", "Flock",  "FlockHard", "Ring",  "RingHard"};
inline constexpr std::array<std::string_view, MonsterSpeedTypeCount> MonsterSpeedTypeNames{
    "Slow", "Normal", "Fast", "VeryFast"};
inline constexpr std::array<std::string_view, MonsterSpawnTypeCount> MonsterSpawnTypeNames{
    "Standart", "Circle", "Flock", "Nest"};
// The names must match the content files letter for letter, so the spelling "Standart" is part of
// the format.
inline constexpr std::array<std::string_view, 3> MonsterClassNames{"Standart", "MiniBoss", "Boss"};

template <class E, std::size_t N>
constexpr std::optional<E> Parse(const std::array<std::string_view, N>& names,
                                 std::string_view text) {
    // The position of the match is the enumerator's value: "Ring" is found at index 8, which is
    // MonsterType::Ring.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<E>(i);
    return std::nullopt;
}
template <class E, std::size_t N>
constexpr std::string_view Name(const std::array<std::string_view, N>& names, E value) {
    // A negative value turns into a huge index here, so the single upper bound check rejects it
    // along with values such as 12.
    auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}
}  // namespace detail

// Empty for a value outside the enumeration.
constexpr std::string_view ToString(MonsterType v) {
    return detail::Name(detail::MonsterTypeNames, v);
}
constexpr std::string_view ToString(MonsterSpeedType v) {
    return detail::Name(detail::MonsterSpeedTypeNames, v);
}
constexpr std::string_view ToString(MonsterSpawnType v) {
    return detail::Name(detail::MonsterSpawnTypeNames, v);
}
constexpr std::string_view ToString(MonsterClass v) {
    return detail::Name(detail::MonsterClassNames, v);
}

// Exact, case-sensitive match of the enumerator name; nullopt for anything else.
constexpr std::optional<MonsterType> ParseMonsterType(std::string_view text) {
    return detail::Parse<MonsterType>(detail::MonsterTypeNames, text);
}
constexpr std::optional<MonsterSpeedType> ParseMonsterSpeedType(std::string_view text) {
    return detail::Parse<MonsterSpeedType>(detail::MonsterSpeedTypeNames, text);
}
// The table decides the meaning of a shared name: "Flock" is 2 here but 6 as a MonsterType.
constexpr std::optional<MonsterSpawnType> ParseMonsterSpawnType(std::string_view text) {
    return detail::Parse<MonsterSpawnType>(detail::MonsterSpawnTypeNames, text);
}
constexpr std::optional<MonsterClass> ParseMonsterClass(std::string_view text) {
    return detail::Parse<MonsterClass>(detail::MonsterClassNames, text);
}

}  // namespace battle
