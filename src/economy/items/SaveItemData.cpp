/*
 * Converts the stored item records to and from JSON through the to_json and from_json overloads
 * that nlohmann finds by argument type. An equipment record nests its parameters, which go through
 * their own pair of functions. Member names have to stay equal on both sides, since reading uses
 * at, which throws on a missing one.
 */
#include "economy/items/SaveItemData.h"

#include <nlohmann/json.hpp>

#include "battle/stats/StatTypes.h"
#include "economy/items/ItemTypes.h"
#include "skills/registry/PlayerSkillKey.h"

namespace economy {
namespace {

// A whole number in [0, count).
int ReadIndex(const nlohmann::json& json, const char* key, int count) {
    const int value = json.at(key).get<int>();
    // With a count of 6, the numbers 0 to 5 pass; 6 or -1 throws with the key and the number in
    // the message.
    if (value < 0 || value >= count)
        throw nlohmann::json::other_error::create(
            501, std::string(key) + " " + std::to_string(value) + " is out of range", &json);
    return value;
}

}  // namespace

void to_json(nlohmann::json& json, const EquipmentParameters& value) {
    json = nlohmann::json{{"Value", value.Value},
                          {"Modifyer", static_cast<int>(value.Modifyer)},
                          {"Type", static_cast<int>(value.Type)}};
}

void from_json(const nlohmann::json& json, EquipmentParameters& value) {
    // Members are filled one by one, so after a throw the value may be partly overwritten.
    value.Value = json.at("Value").get<float>();
    // The bound 4 has to grow with battle::StatModifyerType, or an added kind would be written but
    // refused on reading.
    value.Modifyer = static_cast<battle::StatModifyerType>(ReadIndex(json, "Modifyer", 4));
    value.Type = static_cast<battle::ParameterType>(
        ReadIndex(json, "Type", static_cast<int>(battle::ParameterTypeCount)));
}

void to_json(nlohmann::json& json, const SaveEquipmentData& value) {
    json = nlohmann::json{{"ItemId", value.ItemId},
                          {"EnchantLevel", value.EnchantLevel},
                          {"EquipmentRarity", value.EquipmentRarity},
                          {"IsEquiped", value.IsEquiped},
                          {"EquipmentSkillKey", value.EquipmentSkillKey},
                          {"Parameters", value.Parameters}};
}

void from_json(const nlohmann::json& json, SaveEquipmentData& value) {
    value.ItemId = json.at("ItemId").get<std::string>();
    value.EnchantLevel = json.at("EnchantLevel").get<int>();
    value.EquipmentRarity =
        ReadIndex(json, "EquipmentRarity", static_cast<int>(EquipmentRarityCount));
    value.IsEquiped = json.at("IsEquiped").get<bool>();
    // The record's default of 13 has to stay below the size of this table, or a piece without a
    // skill could not be read back.
    value.EquipmentSkillKey =
        ReadIndex(json, "EquipmentSkillKey", static_cast<int>(skills::PlayerSkillKeyNames.size()));
    // One bad parameter throws out of here and so fails the whole record.
    value.Parameters = json.at("Parameters").get<std::vector<EquipmentParameters>>();
}

void to_json(nlohmann::json& json, const SaveResourceData& value) {
    json = nlohmann::json{{"ItemId", value.ItemId}, {"Amount", value.Amount}};
}

void from_json(const nlohmann::json& json, SaveResourceData& value) {
    value.ItemId = json.at("ItemId").get<std::string>();
    // Not range checked: a negative amount is read back as stored.
    value.Amount = json.at("Amount").get<int>();
}

}  // namespace economy
