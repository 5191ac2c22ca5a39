#pragma once
// One stat parameter on a piece of equipment. Entry 0 of a piece's list is its main parameter;
// the rest are extras rolled on upgrades, in roll order.
#include "model/StatTypes.h"

namespace economy {

struct EquipmentParameters {
    float Value = 0.0f;  // percent for the multiplier kinds, an amount for Base and Add
    battle::StatModifyerType Modifyer = battle::StatModifyerType::Base;
    battle::ParameterType Type = battle::ParameterType::Damage;

    friend bool operator==(const EquipmentParameters&, const EquipmentParameters&) = default;
};

}  // namespace economy
