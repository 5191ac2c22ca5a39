#pragma once
// The stored records of one piece of equipment and one resource stack; member names are the
// JSON member names under the PlayerEquipment and PlayerResources keys.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/items/EquipmentParameters.h"

namespace economy {

struct SaveEquipmentData {
    std::string ItemId;
    int EnchantLevel = 0;
    int EquipmentRarity = 0;  // rarity number
    bool IsEquiped = false;
    int EquipmentSkillKey = 13;  // PlayerSkillKey number; 13 is None
    std::vector<EquipmentParameters> Parameters;

    friend bool operator==(const SaveEquipmentData&, const SaveEquipmentData&) = default;
};

struct SaveResourceData {
    std::string ItemId;
    int Amount = 0;

    friend bool operator==(const SaveResourceData&, const SaveResourceData&) = default;
};

// Enumerations travel as their numbers. Reading throws nlohmann's exceptions on a missing
// member, a wrong kind or a number outside its enumeration; callers catch them.
void to_json(nlohmann::json& json, const EquipmentParameters& value);
void from_json(const nlohmann::json& json, EquipmentParameters& value);
void to_json(nlohmann::json& json, const SaveEquipmentData& value);
void from_json(const nlohmann::json& json, SaveEquipmentData& value);
void to_json(nlohmann::json& json, const SaveResourceData& value);
void from_json(const nlohmann::json& json, SaveResourceData& value);

}  // namespace economy
