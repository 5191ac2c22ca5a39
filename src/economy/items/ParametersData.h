#pragma once
// The parameter tables of equipment: a value and kind per rarity, grouped per parameter and
// per slot. Every per-rarity list has one entry per rarity, indexed by the rarity number.
#include <vector>

#include "economy/items/ItemTypes.h"
#include "model/StatTypes.h"

namespace economy {

struct ParametersDataByRarity {
    float Value = 0.0f;
    battle::StatModifyerType ModifyerType = battle::StatModifyerType::Base;
};

struct ParametersDataByParameter {
    battle::ParameterType ParameterType = battle::ParameterType::Damage;
    std::vector<ParametersDataByRarity> ParametersDataByRarities;

    // A neutral entry for a rarity outside the table (loading guarantees all six).
    ParametersDataByRarity At(EquipmentRarity rarity) const {
        const auto index = static_cast<std::size_t>(rarity);
        return index < ParametersDataByRarities.size() ? ParametersDataByRarities[index]
                                                       : ParametersDataByRarity{};
    }
};

// A slot's pool of extra parameters.
struct EquipmentDataByRarity {
    EquipmentSlot Slot = EquipmentSlot::Weapon;
    std::vector<ParametersDataByParameter> ParametersDataByParameterList;
};

}  // namespace economy
