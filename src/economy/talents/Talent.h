#pragma once
// The four permanent hero upgrades and one talent's level, as stored under PlayerTalents
// ({"Name": number, "Level": number}).
#include <array>
#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace economy {

enum class TalentName {
    Strenght = 0,
    Stamina = 1,
    Armor = 2,
    Regeneration = 3,
};

inline constexpr std::size_t TalentNameCount = 4;
inline constexpr std::array<std::string_view, TalentNameCount> TalentNames = {
    "Strenght", "Stamina", "Armor", "Regeneration"};

constexpr std::string_view ToString(TalentName name) {
    const auto index = static_cast<std::size_t>(name);
    return index < TalentNameCount ? TalentNames[index] : std::string_view{};
}

struct Talent {
    TalentName Name = TalentName::Strenght;
    int Level = 0;

    friend bool operator==(const Talent&, const Talent&) = default;
};

// Reading throws nlohmann's exceptions on a missing member, an unknown name number or a
// negative level; the save system catches them.
void to_json(nlohmann::json& json, const Talent& talent);
void from_json(const nlohmann::json& json, Talent& talent);

}  // namespace economy
