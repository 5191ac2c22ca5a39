#pragma once
// The equipment parameter tables: per slot the pool of extra parameters, the main parameter's
// values and its per-level enchant bonus, each with one entry per rarity.
// Read from content/items/EquipmentParametersConfig.json.
#include <array>
#include <optional>
#include <vector>

#include "economy/items/ParametersData.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace economy {

class EquipmentParametersConfig final : public engine::Object {
  public:
    EquipmentParametersConfig() : engine::Object("EquipmentParametersConfig") {}

    std::vector<EquipmentDataByRarity> EquipmentDataByRarities;
    // Indexed by slot number; empty entries only in code-built tables.
    std::array<std::optional<ParametersDataByParameter>, EquipmentSlotCount> BaseParametersMap;
    std::array<std::optional<ParametersDataByParameter>, EquipmentSlotCount> EnchantParametersMap;

    // The first pool for the slot; null when none.
    const EquipmentDataByRarity* GetEquipmentDataByRarities(EquipmentSlot slot) const;
    // Null when the slot has no entry.
    const ParametersDataByParameter* FindBaseParameters(EquipmentSlot slot) const;
    const ParametersDataByParameter* FindEnchantParameters(EquipmentSlot slot) const;

    // {"EquipmentDataByRarities": [{"Slot": "Weapon", "ParametersDataByParameter": [P, ...]}],
    //  "BaseParametersMap": [{"Slot": "Weapon", P-members}], "EnchantParametersMap": [...]}
    // with P = {"ParameterType": "Damage", "ParametersDataByRarities": [{"Value": 5,
    // "ModifyerType": "Base"} x6]}. Every slot exactly once in each list, every pool non-empty,
    // six rarity entries each. On a fault `out` is untouched.
    static bool Load(content::ConfigReader& reader, EquipmentParametersConfig& out);
};

}  // namespace economy
