#pragma once
// A piece of equipment made from EquipmentData: starts Common with its main parameter, rolls
// one extra parameter per upgrade and is enchanted level by level.
#include "economy/items/BaseEquipment.h"
#include "economy/items/EquipmentData.h"

namespace economy {

class Equipment final : public BaseEquipment<EquipmentData> {
  public:
    void Initialize(const ItemConfig& config) override;
    void InitializeSaveData(const SaveEquipmentData& data) override;
    void Upgrade() override;
    void Enchant() override { ++_enchantLevel; }
    void SetParameters() override;
    ParametersDataByRarity GetEnchantInformation() const override;

  private:
    // Entry 0 from the main parameter table at the current rarity.
    void SetBaseParameters();
};

}  // namespace economy
