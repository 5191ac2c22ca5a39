#include "economy/talents/Talent.h"

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "save/NumberRange.h"

namespace economy {

void to_json(nlohmann::json& json, const Talent& talent) {
    json = nlohmann::json{{"Name", static_cast<int>(talent.Name)}, {"Level", talent.Level}};
}

void from_json(const nlohmann::json& json, Talent& talent) {
    // An unknown name refuses the record; a level is a count, kept one below the largest int
    // so that buying the next one stays defined.
    constexpr int most = std::numeric_limits<int>::max();
    const int name = save::ReadWithin(json, "Name", std::numeric_limits<int>::lowest(), most);
    const int level = save::ReadClamped(json, "Level", 0, most - 1);
    if (name < 0 || name >= static_cast<int>(TalentNameCount))
        throw nlohmann::json::out_of_range::create(
            406, "talent Name " + std::to_string(name) + " is unknown", &json);
    talent.Name = static_cast<TalentName>(name);
    talent.Level = level;
}

}  // namespace economy
