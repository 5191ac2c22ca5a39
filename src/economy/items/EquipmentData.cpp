/*
 * Links the slot's parameter tables into the shared configuration data and hands that data to a
 * new piece, which the caller still has to Initialize.
 */
#include "economy/items/EquipmentData.h"

#include "container/Container.h"
#include "economy/items/Equipment.h"
#include "economy/items/EquipmentParametersConfig.h"

namespace economy {

IEquipment* EquipmentData::Create(olm::quillon::Container& diContainer) {
    auto* parameters = diContainer.Resolve<EquipmentParametersConfig>();
    if (parameters) {
        ValuesMap = parameters->GetEquipmentDataByRarities(EquipmentSlot);
        MainParameterValues = parameters->FindBaseParameters(EquipmentSlot);
        EnchantParameterValues = parameters->FindEnchantParameters(EquipmentSlot);
    }
    // SetData follows the lookups, so the piece's Initialize finds the table pointers already
    // filled in.
    auto* equipment = diContainer.Resolve<Equipment>(olm::quillon::InstantiationPolicy::Transient);
    if (equipment) equipment->SetData(*this);
    return equipment;
}

}  // namespace economy
