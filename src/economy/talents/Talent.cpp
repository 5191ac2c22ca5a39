/*
 * Converts one talent to and from its stored JSON object, checking both numbers before the target
 * is written, so a rejected entry leaves the caller's talent as it was.
 */
#include "economy/talents/Talent.h"

#include <string>

#include <nlohmann/json.hpp>

namespace economy {

void to_json(nlohmann::json& json, const Talent& talent) {
    json = nlohmann::json{{"Name", static_cast<int>(talent.Name)}, {"Level", talent.Level}};
}

void from_json(const nlohmann::json& json, Talent& talent) {
    const int name = json.at("Name").get<int>();
    const int level = json.at("Level").get<int>();
    // Four names exist, so 0 to 3 pass; TalentController later indexes an array with this number
    // unchecked.
    if (name < 0 || name >= static_cast<int>(TalentNameCount))
        throw nlohmann::json::out_of_range::create(
            406, "talent Name " + std::to_string(name) + " is unknown", &json);
    if (level < 0)
        throw nlohmann::json::out_of_range::create(
            406, "talent Level " + std::to_string(level) + " is negative", &json);
    talent.Name = static_cast<TalentName>(name);
    talent.Level = level;
}

}  // namespace economy
