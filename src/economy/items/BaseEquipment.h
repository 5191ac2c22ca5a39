#pragma once
// Shared state of a piece of equipment built from configuration data of type TData: the
// identity copied from its configuration and the IEquipment properties.
#include <string>
#include <vector>

#include "economy/items/IEquipment.h"
#include "economy/items/ParametersData.h"

namespace economy {

template <class TData>
class BaseEquipment : public IEquipment {
  public:
    // Not owned: configuration data lives for the whole run.
    TData* Data() const { return _data; }
    void SetData(TData& data) { _data = &data; }

    const std::string& ItemId() const override { return _itemId; }
    const std::string& ItemName() const override { return _itemName; }
    const std::string& ItemName2() const override { return _itemName2; }
    const std::string& Description() const override { return _description; }
    const std::string& Description2() const override { return _description2; }
    const std::string& ItemIcon() const override { return _itemIcon; }
    const std::string& ItemIcon2() const override { return _itemIcon2; }
    economy::ItemType ItemType() const override { return _itemType; }

    economy::EquipmentSlot EquipmentSlot() const override { return _equipmentSlot; }
    int EnchantLevel() const override { return _enchantLevel; }
    economy::EquipmentRarity EquipmentRarity() const override { return _equipmentRarity; }
    bool IsEquiped() const override { return _isEquiped; }
    std::vector<EquipmentParameters>& Parameters() override { return _parameters; }
    const std::vector<EquipmentParameters>& Parameters() const override { return _parameters; }
    std::vector<battle::ParameterType>& ParametersList() override { return _parametersList; }
    const std::vector<battle::ParameterType>& ParametersList() const override {
        return _parametersList;
    }
    battle::ParameterType MainParameter() const override { return _mainParameter; }
    skills::PlayerSkillKey ItemSkill() const override { return _itemSkill; }
    void SetItemSkill(skills::PlayerSkillKey key) override { _itemSkill = key; }
    // The slot's pool of extra parameters; null before Initialize.
    const EquipmentDataByRarity* ValuesMap() const { return _valuesMap; }

    const std::string& GetItemId() const override { return _itemId; }
    void SetEquipState(bool isEquiped) override { _isEquiped = isEquiped; }
    void AddEquipmentSkill(skills::PlayerSkillKey key) override { _itemSkill = key; }

  protected:
    TData* _data = nullptr;
    std::string _itemId;
    std::string _itemName;
    std::string _itemName2;
    std::string _description;
    std::string _description2;
    std::string _itemIcon;
    std::string _itemIcon2;
    economy::ItemType _itemType = economy::ItemType::Equipment;
    economy::EquipmentSlot _equipmentSlot = economy::EquipmentSlot::Weapon;
    int _enchantLevel = 0;
    economy::EquipmentRarity _equipmentRarity = economy::EquipmentRarity::Common;
    bool _isEquiped = false;
    std::vector<EquipmentParameters> _parameters;
    std::vector<battle::ParameterType> _parametersList;
    battle::ParameterType _mainParameter = battle::ParameterType::Damage;
    skills::PlayerSkillKey _itemSkill = skills::PlayerSkillKey::None;
    const EquipmentDataByRarity* _valuesMap = nullptr;
};

}  // namespace economy
