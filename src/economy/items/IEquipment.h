#pragma once
// A piece of equipment: slot, rarity, enchant level, rolled parameters and the battle skill it
// gains on reaching Unique.
#include <vector>

#include "economy/items/EquipmentParameters.h"
#include "economy/items/IItem.h"
#include "engine/event/Event.h"
#include "model/PlayerSkillKey.h"
#include "model/StatTypes.h"

namespace economy {

class ItemConfig;
struct ParametersDataByRarity;
struct SaveEquipmentData;

class IEquipment : public IItem {
  public:
    // Raised once, by the upgrade that makes the piece Unique.
    engine::Event<IEquipment&> OnAddEquipmentSkill;

    virtual economy::EquipmentSlot EquipmentSlot() const = 0;
    virtual int EnchantLevel() const = 0;
    virtual economy::EquipmentRarity EquipmentRarity() const = 0;
    virtual bool IsEquiped() const = 0;
    // Entry 0 is the main parameter.
    virtual std::vector<EquipmentParameters>& Parameters() = 0;
    virtual const std::vector<EquipmentParameters>& Parameters() const = 0;
    // The types an extra parameter may take on this piece.
    virtual std::vector<battle::ParameterType>& ParametersList() = 0;
    virtual const std::vector<battle::ParameterType>& ParametersList() const = 0;
    virtual battle::ParameterType MainParameter() const = 0;
    virtual skills::PlayerSkillKey ItemSkill() const = 0;
    virtual void SetItemSkill(skills::PlayerSkillKey key) = 0;

    // A fresh Common piece with only its main parameter.
    virtual void Initialize(const ItemConfig& config) = 0;
    // Right after Initialize when loading: the record's state replaces the fresh one.
    virtual void InitializeSaveData(const SaveEquipmentData& data) = 0;
    virtual const std::string& GetItemId() const = 0;
    virtual void SetEquipState(bool isEquiped) = 0;
    // One rarity up, re-valuing the main parameter and rolling one extra. No cap here: the
    // upgrade controller decides what is allowed.
    virtual void Upgrade() = 0;
    virtual void Enchant() = 0;
    // Rolls one extra parameter at the current rarity.
    virtual void SetParameters() = 0;
    // The per-level enchant bonus of the main parameter at the current rarity.
    virtual ParametersDataByRarity GetEnchantInformation() const = 0;
    virtual void AddEquipmentSkill(skills::PlayerSkillKey key) = 0;
};

}  // namespace economy
