/*
 * Holds the record lists between the live items and the save store. Loading fills them from JSON
 * for the inventory to build items from; saving goes the other way, with a clear, one Set call per
 * item and then the write. A flag per key remembers a failed read for the rest of the run, and the
 * write step obeys it.
 */
#include "economy/inventory/SaveItemController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "economy/items/IEquipment.h"
#include "economy/items/IResource.h"
#include "engine/log/Log.h"
#include "save/SaveSystem.h"

namespace economy {
namespace {

using save::NameField;

// The records stored under `field`; a record that cannot be read is logged and skipped. False
// when the text is there but is not a JSON array.
template <class TRecord>
bool ReadRecords(const save::SaveSystem& saveSystem, NameField field, std::vector<TRecord>& out) {
    out.clear();
    const auto stored = saveSystem.GetValue<nlohmann::json>(field);
    if (!stored || !stored->is_array()) {
        engine::Log::Error("SaveItemController: " + std::string(save::ToString(field)) +
                           " is not a list of records; it is kept as it is");
        return false;
    }
    for (std::size_t i = 0; i < stored->size(); ++i) {
        // Each record has its own try block, so one bad entry does not cost the rest: if record 1
        // of 3 fails, 0 and 2 are kept. The result is still true, so the next save writes the list
        // without it.
        try {
            out.push_back((*stored)[i].get<TRecord>());
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("SaveItemController: " + std::string(save::ToString(field)) +
                               " record " + std::to_string(i) + " is dropped: " + e.what());
        }
    }
    return true;
}

}  // namespace

void SaveItemController::LoadPlayerItems() {
    _savedEquipment.clear();
    _savedResources.clear();
    _equipmentUnreadable = false;
    _resourcesUnreadable = false;
    if (_saveSystem.Check_IsNullOrEmpty(NameField::PlayerEquipment)) return;
    _equipmentUnreadable = !ReadRecords(_saveSystem, NameField::PlayerEquipment, _savedEquipment);
    if (_saveSystem.Check_IsNullOrEmpty(NameField::PlayerResources)) return;
    _resourcesUnreadable = !ReadRecords(_saveSystem, NameField::PlayerResources, _savedResources);
}

// Leaves the unreadable flags alone, as resetting them here would let the next save overwrite the
// protected text.
void SaveItemController::ClearSaveItemData() {
    _savedEquipment.clear();
    _savedResources.clear();
}

void SaveItemController::SetEquipmentSaveData(const IEquipment& equipment) {
    SaveEquipmentData& record = _savedEquipment.emplace_back();
    record.ItemId = equipment.GetItemId();
    record.EnchantLevel = equipment.EnchantLevel();
    // Rarity and skill are stored as enum numbers, so renumbering either enum changes what
    // existing saves mean.
    record.EquipmentRarity = static_cast<int>(equipment.EquipmentRarity());
    record.IsEquiped = equipment.IsEquiped();
    record.Parameters = equipment.Parameters();
    record.EquipmentSkillKey = static_cast<int>(equipment.ItemSkill());
}

void SaveItemController::SetResourceSaveData(const IResource& resource) {
    for (SaveResourceData& record : _savedResources) {
        if (record.ItemId != resource.ItemId()) continue;
        record.Amount = resource.Amount();
        return;
    }
    _savedResources.push_back({resource.ItemId(), resource.Amount()});
}

void SaveItemController::SavePlayerItems() {
    // The keys are guarded separately, so damaged equipment text does not stop resources from
    // being saved.
    if (!_equipmentUnreadable) _saveSystem.SetValue(NameField::PlayerEquipment, _savedEquipment);
    if (!_resourcesUnreadable) _saveSystem.SetValue(NameField::PlayerResources, _savedResources);
}

}  // namespace economy
