/*
 * Holds the state that derived equipment classes fill through the protected fields and that
 * callers read through the IEquipment getters. Nothing here computes a value: until a derived
 * class or a setter writes them, the getters return the field defaults, a Common Weapon at enchant
 * level 0 with no parameters and no skill. The equip flag and the skill can be set from outside,
 * and the non-const list getters let callers edit the piece directly.
 */
#pragma once
// Shared state of a piece of equipment built from configuration data of type TData: the
// IEquipment properties over the item's identity.
#include <string>
#include <vector>

#include "economy/items/BaseItem.h"
#include "economy/items/IEquipment.h"
#include "economy/items/ParametersData.h"

namespace economy {

template <class TData>
class BaseEquipment : public BaseItem<IEquipment, TData> {
  public:
    BaseEquipment() : BaseItem<IEquipment, TData>(economy::ItemType::Equipment) {}

    // Several getters share their name with the enumeration they return, so inside the class the
    // type has to be written with economy:: in front.
    economy::EquipmentSlot EquipmentSlot() const override { return _equipmentSlot; }
    int EnchantLevel() const override { return _enchantLevel; }
    economy::EquipmentRarity EquipmentRarity() const override { return _equipmentRarity; }
    bool IsEquiped() const override { return _isEquiped; }
    // This is the live list: appending to it can reallocate, so a reference to an entry must not
    // be kept across an upgrade.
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

    // The base class depends on TData, so the inherited field is found only through this->.
    const std::string& GetItemId() const override { return this->_itemId; }
    void SetEquipState(bool isEquiped) override { _isEquiped = isEquiped; }
    void AddEquipmentSkill(skills::PlayerSkillKey key) override { _itemSkill = key; }

  protected:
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
