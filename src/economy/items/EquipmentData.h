#pragma once
// The equipment part of an item configuration: slot, main parameter and the extra parameter
// types. Create looks up the slot's tables in EquipmentParametersConfig for the new piece.
#include <vector>

#include "economy/items/ItemData.h"
#include "economy/items/ParametersData.h"
#include "model/PlayerSkillKey.h"
#include "model/StatTypes.h"

namespace economy {

class EquipmentData final : public BaseEquipmentData {
  public:
    economy::EquipmentSlot EquipmentSlot = economy::EquipmentSlot::Weapon;
    // Authored but unused: a piece's skill is drawn at random on reaching Unique.
    skills::PlayerSkillKey EquipmentSkill = skills::PlayerSkillKey::None;
    battle::ParameterType MainParameter = battle::ParameterType::Damage;
    std::vector<battle::ParameterType> AvalibleParameters;

    // Refreshed by every Create from the container's EquipmentParametersConfig; null when the
    // asset lacks the slot (loading rules that out).
    const ParametersDataByParameter* MainParameterValues = nullptr;
    const ParametersDataByParameter* EnchantParameterValues = nullptr;
    const EquipmentDataByRarity* ValuesMap = nullptr;

    // Null when the container cannot build the piece (the reason is in the log).
    IEquipment* Create(olm::quillon::Container& diContainer) override;
};

}  // namespace economy
