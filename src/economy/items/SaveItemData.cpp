/*
 * Converts equipment and resource records to and from JSON through the to_json and from_json
 * overloads that nlohmann finds by argument type. Enumerations and indices outside their range are
 * refused, while counts are pulled into range, so an odd level or amount does not cost the record.
 * The key strings must match between each pair, and renaming one makes existing saves unreadable.
 */
#include "economy/items/SaveItemData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "economy/items/ItemTypes.h"
#include "model/PlayerSkillKey.h"
#include "model/StatTypes.h"
#include "save/NumberRange.h"

namespace economy {
namespace {

// A whole number in [0, count).
int ReadIndex(const nlohmann::json& json, const char* key, int count) {
    // The upper bound is inclusive, hence count - 1: a count of 4 admits 0 to 3.
    return save::ReadWithin(json, key, 0, count - 1);
}

// Counts a record may hold; a stored one outside is moved to the nearer end.
int ReadCount(const nlohmann::json& json, const char* key) {
    // A stored -3 is read as 0.
    return save::ReadClamped(json, key, 0, std::numeric_limits<int>::max());
}

}  // namespace

void to_json(nlohmann::json& json, const EquipmentParameters& value) {
    json = nlohmann::json{{"Value", value.Value},
                          {"Modifyer", static_cast<int>(value.Modifyer)},
                          {"Type", static_cast<int>(value.Type)}};
}

void from_json(const nlohmann::json& json, EquipmentParameters& value) {
    // lowest() is the most negative float; min() is the smallest positive normal one and would
    // shut out zero and negative values.
    value.Value = save::ReadWithin(json, "Value", std::numeric_limits<float>::lowest(),
                                   std::numeric_limits<float>::max());
    // The 4 is written by hand and must grow with StatModifyerType, or a new kind would save but
    // not load.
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

// Members are filled one by one, so an exception midway leaves `value` partly overwritten.
void from_json(const nlohmann::json& json, SaveEquipmentData& value) {
    value.ItemId = json.at("ItemId").get<std::string>();
    value.EnchantLevel = ReadCount(json, "EnchantLevel");
    value.EquipmentRarity =
        ReadIndex(json, "EquipmentRarity", static_cast<int>(EquipmentRarityCount));
    value.IsEquiped = json.at("IsEquiped").get<bool>();
    value.EquipmentSkillKey =
        ReadIndex(json, "EquipmentSkillKey", static_cast<int>(skills::PlayerSkillKeyNames.size()));
    // List order is kept, which matters because entry 0 is the main parameter. One bad entry
    // throws for the whole record.
    value.Parameters = json.at("Parameters").get<std::vector<EquipmentParameters>>();
}

void to_json(nlohmann::json& json, const SaveResourceData& value) {
    json = nlohmann::json{{"ItemId", value.ItemId}, {"Amount", value.Amount}};
}

void from_json(const nlohmann::json& json, SaveResourceData& value) {
    value.ItemId = json.at("ItemId").get<std::string>();
    value.Amount = ReadCount(json, "Amount");
}

}  // namespace economy
