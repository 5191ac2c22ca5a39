/*
 * Fills a piece from the tables its EquipmentData points to and changes it as it is upgraded.
 * Initialize resets the piece to Common with a single parameter entry; InitializeSaveData then
 * replaces the progress with saved values, while slot and pool still come from Initialize. Upgrade
 * raises the rarity, rewrites entry 0 and rolls an extra. Each table lookup uses the rarity held
 * at that moment.
 */
#include "economy/items/Equipment.h"

#include "economy/items/ItemConfig.h"
#include "economy/items/SaveItemData.h"
#include "engine/random/Random.h"

namespace economy {

void Equipment::Initialize(const ItemConfig& config) {
    InitializeIdentity(config);

    _equipmentRarity = economy::EquipmentRarity::Common;
    _enchantLevel = 0;
    _isEquiped = false;
    _itemSkill = skills::PlayerSkillKey::None;
    // SetData has to come first: without data the piece keeps whatever slot, pool and type list it
    // had before.
    if (_data) {
        _mainParameter = _data->MainParameter;
        _equipmentSlot = _data->EquipmentSlot;
        _parametersList = _data->AvalibleParameters;
        _valuesMap = _data->ValuesMap;
    }
    _parameters.clear();
    SetBaseParameters();
}

void Equipment::InitializeSaveData(const SaveEquipmentData& data) {
    _enchantLevel = data.EnchantLevel;
    _equipmentRarity = static_cast<economy::EquipmentRarity>(data.EquipmentRarity);
    _isEquiped = data.IsEquiped;
    _parameters = data.Parameters;
    _itemSkill = static_cast<skills::PlayerSkillKey>(data.EquipmentSkillKey);
}

void Equipment::Upgrade() {
    const economy::EquipmentRarity before = _equipmentRarity;
    _equipmentRarity = static_cast<economy::EquipmentRarity>(static_cast<int>(before) + 1);
    // Handlers run after the rarity has changed but before either parameter step, so they see the
    // new rarity with the old parameter list.
    if (before == economy::EquipmentRarity::Rare) OnAddEquipmentSkill.Invoke(*this);
    SetBaseParameters();
    SetParameters();
}

void Equipment::SetBaseParameters() {
    // Entry 0 is overwritten in place, so extras keep their positions. An empty list gets a
    // default entry even when there is no table.
    if (_parameters.empty()) _parameters.emplace_back();
    const ParametersDataByParameter* main = _data ? _data->MainParameterValues : nullptr;
    if (!main) return;
    const ParametersDataByRarity values = main->At(_equipmentRarity);
    EquipmentParameters& entry = _parameters.front();
    entry.Type = main->ParameterType;
    entry.Modifyer = values.ModifyerType;
    entry.Value = values.Value;
}

void Equipment::SetParameters() {
    // Loading guarantees every slot a non-empty pool.
    if (!_valuesMap || _valuesMap->ParametersDataByParameterList.empty()) return;
    const auto& pool = _valuesMap->ParametersDataByParameterList;
    // An extra keeps the values of the rarity it was rolled at: two upgrades from Common leave
    // three entries, and the second upgrade does not touch the first extra. The pool is not
    // reduced, so a type can repeat.
    EquipmentParameters& entry = _parameters.emplace_back();
    const int size = static_cast<int>(pool.size());
    const ParametersDataByParameter& rolled =
        pool[static_cast<std::size_t>(engine::Random::Range(0, size))];
    const ParametersDataByRarity values = rolled.At(_equipmentRarity);
    entry.Type = rolled.ParameterType;
    entry.Modifyer = values.ModifyerType;
    entry.Value = values.Value;
}

ParametersDataByRarity Equipment::GetEnchantInformation() const {
    const ParametersDataByParameter* enchant = _data ? _data->EnchantParameterValues : nullptr;
    return enchant ? enchant->At(_equipmentRarity) : ParametersDataByRarity{};
}

}  // namespace economy
