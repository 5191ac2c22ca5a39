/*
 * Holds the player's items as pointers to objects created elsewhere: all owned equipment, the
 * resource stacks and the worn part of the equipment. Initialize sorts the configurations, builds
 * items from the saved records and applies their stats. Later, adding an item or spending a
 * resource rewrites the whole saved inventory, while equipping, upgrading and enchanting recompute
 * the stats from the worn list. Equip and UnEquip do not write the save themselves.
 */
#include "economy/inventory/InventoryController.h"

#include <algorithm>
#include <string>

#include "economy/inventory/IEquipmentSkillKeys.h"
#include "economy/inventory/INewDaySource.h"
#include "economy/inventory/SaveItemController.h"
#include "economy/items/AllItemsConfigs.h"
#include "economy/items/IEquipment.h"
#include "economy/items/IResource.h"
#include "economy/items/ItemFactory.h"
#include "economy/items/ParametersData.h"
#include "economy/items/SaveItemData.h"
#include "economy/items/SlotBasedResource.h"
#include "economy/stats/PlayerStatsController.h"
#include "economy/upgrades/EnchantController.h"
#include "economy/upgrades/UpgradeController.h"
#include "engine/log/Log.h"

namespace economy {
namespace {

// Null for a resource that is not bound to a slot, so one call serves as the test and as the
// access to the slot.
const SlotBasedResource* AsSlotBased(const IResource& resource) {
    return dynamic_cast<const SlotBasedResource*>(&resource);
}

}  // namespace

InventoryController::InventoryController(olm::quillon::Container& container,
                                         economy::AllItemsConfigs& allItemsConfigs,
                                         SaveItemController& saveItemController,
                                         ItemFactory& itemFactory,
                                         battle::PlayerStatsController& playerStatsController,
                                         IEquipmentSkillKeys& skillKeys)
    : _container(container),
      _allItemsConfigs(allItemsConfigs),
      _saveItemController(saveItemController),
      _itemFactory(itemFactory),
      _playerStatsController(playerStatsController),
      _skillKeys(skillKeys) {}

void InventoryController::Initialize() {
    // The upgrade and enchant controllers and the new-day source may be null; each use tests for
    // that, and the inventory then works without the feature.
    if (_upgradeController) _upgradeController->Initialize(*this);
    if (_enchantController) _enchantController->Initialize(*this);
    _itemFactory.Initialize(*this);
    // Has to precede the load, which matches saved ids against the sorted lists.
    SortConfigs();
    LoadPlayerItems();
    // Comes after the load because LoadResources clears the resource list; a ticket put there
    // earlier would be gone from it.
    if (_newDaySource && _newDaySource->IsNewDay())
        _itemFactory.CreateResource(ResourceType::Ticket, 1);
    // ApplyEquipmentStats reads the worn list and not the equip states, so the list has to be
    // rebuilt from the loaded pieces first.
    RebuildEquippedItems();
    ApplyEquipmentStats();
}

// The lists borrow pointers from AllItemsConfigs, so its configurations have to stay alive while
// they are in use. Clearing first lets the method run again without duplicates.
void InventoryController::SortConfigs() {
    _allEquipment.clear();
    _allResources.clear();
    _allEquipmentParts.clear();
    _allEnchants.clear();
    _allTickets.clear();
    for (const auto& config : _allItemsConfigs.ItemsConfigs()) {
        if (config->ItemType() == ItemType::Equipment) _allEquipment.push_back(config.get());
        if (config->ItemType() == ItemType::Resource) _allResources.push_back(config.get());
    }
    for (const ItemConfig* config : _allResources) {
        const BaseResourceData* data = config->ResourceData();
        // A resource configuration without data stays in _allResources but joins none of the lists
        // by kind.
        if (!data) continue;
        switch (data->ResourceType()) {
            case ResourceType::Ticket:
                _allTickets.push_back(config);
                break;
            case ResourceType::ScrollOfEnchant:
                _allEnchants.push_back(config);
                break;
            case ResourceType::EquipmentPart:
                _allEquipmentParts.push_back(config);
                break;
        }
    }
}

// Equipment parts also answer for a value outside the enum, so there is a list to refer to in
// every case.
const std::vector<const ItemConfig*>& InventoryController::ConfigsOf(
    ResourceType resourceType) const {
    switch (resourceType) {
        case ResourceType::Ticket:
            return _allTickets;
        case ResourceType::ScrollOfEnchant:
            return _allEnchants;
        case ResourceType::EquipmentPart:
            break;
    }
    return _allEquipmentParts;
}

void InventoryController::LoadPlayerItems() {
    LoadEquipment();
    LoadResources();
    ApplyEquipmentStats();
}

void InventoryController::LoadEquipment() {
    _playerEquipment.clear();
    const auto& records = _saveItemController.SavedEquipment();
    // Only the equipment records decide this; saved resources are loaded either way.
    if (records.empty()) {
        // A fresh profile: the starting outfit, worn; stored with the first save.
        for (const ItemConfig* config : _allItemsConfigs.DefaultEquippedItemsConfigs()) {
            IEquipment* equipment = NewEquipment(*config);
            if (!equipment) continue;
            // Sets the state alone; RebuildEquippedItems collects the marked pieces into the worn
            // list later.
            equipment->SetEquipState(true);
            _playerEquipment.push_back(equipment);
            Listen(*equipment);
        }
        return;
    }
    // With the records as the outer loop, the pieces keep their saved order and two records of one
    // id give two separate pieces.
    for (const SaveEquipmentData& record : records) {
        // A record whose id no longer exists yields nothing and goes with the next save.
        for (const ItemConfig* config : _allEquipment) {
            if (config->ItemId() != record.ItemId) continue;
            IEquipment* equipment = NewEquipment(*config);
            if (!equipment) continue;
            // NewEquipment has already run Initialize, so the saved state is applied to a piece
            // that knows its configuration.
            equipment->InitializeSaveData(record);
            _playerEquipment.push_back(equipment);
            Listen(*equipment);
        }
    }
}

// As with equipment, a record whose id matches no resource configuration leaves no stack behind.
void InventoryController::LoadResources() {
    _playerResources.clear();
    for (const SaveResourceData& record : _saveItemController.SavedResources()) {
        for (const ItemConfig* config : _allResources) {
            if (config->ItemId() != record.ItemId) continue;
            IResource* resource = NewResource(*config);
            if (!resource) continue;
            resource->InitializeSaveData(record);
            _playerResources.push_back(resource);
        }
    }
}

// The equip state on each piece is the source, and this list is derived from it in inventory
// order.
void InventoryController::RebuildEquippedItems() {
    _equippedItems.clear();
    for (IEquipment* equipment : _playerEquipment)
        if (equipment->IsEquiped()) _equippedItems.push_back(equipment);
}

// The data object decides what is created, so a further kind of equipment needs no change here.
// The result is null when the configuration has no equipment data or Create returns none, and the
// load loops skip such an entry.
IEquipment* InventoryController::NewEquipment(const ItemConfig& config) {
    BaseEquipmentData* data = config.EquipmentData();
    IEquipment* equipment = data ? data->Create(_container) : nullptr;
    if (equipment) equipment->Initialize(config);
    return equipment;
}

IResource* InventoryController::NewResource(const ItemConfig& config) {
    BaseResourceData* data = config.ResourceData();
    IResource* resource = data ? data->Create(_container) : nullptr;
    if (resource) resource->Initialize(config, 1);
    return resource;
}

void InventoryController::Listen(IEquipment& equipment) {
    // Removing before adding keeps one subscription per piece; with two, a single request would
    // draw two skills.
    equipment.OnAddEquipmentSkill.Remove<&InventoryController::AddEquipmentSkill>(this);
    equipment.OnAddEquipmentSkill.Add<&InventoryController::AddEquipmentSkill>(this);
}

// A piece asks for a skill by raising its event and gets the drawn key back through its own
// method, so it needs no link to the source of the keys.
void InventoryController::AddEquipmentSkill(IEquipment& equipment) {
    equipment.AddEquipmentSkill(_skillKeys.GetRandomEquipmentSkillKey());
}

// The piece is stored by address and has to live as long as it is listed. Nothing checks whether
// it is already held, so adding it twice would list and save it twice.
void InventoryController::AddEquipment(IEquipment& equipment) {
    _playerEquipment.push_back(&equipment);
    Listen(equipment);
    SavePlayerItems();
}

// Stacks merge by item id: adding 2 to a held stack of 3 makes it 5, and the passed object is not
// kept. Without such a stack the passed object itself joins the list and has to stay alive.
void InventoryController::AddResource(IResource& resource) {
    auto stack = std::find_if(_playerResources.begin(), _playerResources.end(),
                              [&](const IResource* r) { return r->ItemId() == resource.ItemId(); });
    if (stack != _playerResources.end())
        (*stack)->Add(resource.Amount());
    else
        _playerResources.push_back(&resource);
    SavePlayerItems();
}

// Keeps one worn piece per slot. Equipping a piece that is already worn finds that piece itself,
// takes it off and puts it back, so it is not listed twice.
void InventoryController::Equip(IEquipment& equipment) {
    auto worn = std::find_if(_equippedItems.begin(), _equippedItems.end(), [&](IEquipment* e) {
        return e->EquipmentSlot() == equipment.EquipmentSlot();
    });
    // UnEquip erases from _equippedItems, which invalidates the iterator; it must not be used
    // after this call.
    if (worn != _equippedItems.end()) UnEquip(**worn);
    _equippedItems.push_back(&equipment);
    equipment.SetEquipState(true);
    ApplyEquipmentStats();
}

// For a piece that is not worn the erase finds nothing, and the stats come out as before.
void InventoryController::UnEquip(IEquipment& equipment) {
    equipment.SetEquipState(false);
    std::erase(_equippedItems, &equipment);
    ApplyEquipmentStats();
}

void InventoryController::ApplyEquipmentStats() {
    // Everything is rebuilt from a reset, so a piece taken off needs no subtraction of its own.
    _playerStatsController.ResetEquipmentStatsMultipliers();
    for (const IEquipment* equipment : _equippedItems) {
        // The main parameter gets its rarity value through entry 0 and its enchant bonus here.
        const ParametersDataByRarity info = equipment->GetEnchantInformation();
        // The bonus grows linearly: a value of 0.05 at enchant level 3 gives 0.15, and level 0
        // gives 0.
        _playerStatsController.SetEquipmentMultiplier(
            equipment->MainParameter(), info.Value * static_cast<float>(equipment->EnchantLevel()),
            info.ModifyerType);
        for (const EquipmentParameters& entry : equipment->Parameters())
            _playerStatsController.SetEquipmentMultiplier(entry.Type, entry.Value, entry.Modifyer);
    }
}

// The piece is not needed, because the stats are rebuilt from all worn pieces whichever one
// changed.
void InventoryController::ResetEnchant(IEquipment& /*equipment*/) {
    ApplyEquipmentStats();
}

void InventoryController::UpgradeEquipment(IEquipment& equipment) {
    if (_upgradeController) _upgradeController->Upgrade(equipment);
    // Runs after the upgrade, since it reads the parameters that the upgrade may have changed.
    ApplyEquipmentStats();
}

void InventoryController::EnchantEquipment(IEquipment& equipment) {
    if (_enchantController) _enchantController->Enchant(equipment);
    ApplyEquipmentStats();
}

// One piece that can be improved is enough, worn or not, and the search ends there.
bool InventoryController::CheckForShowNotification() {
    for (const IEquipment* equipment : _playerEquipment) {
        if (_enchantController && _enchantController->CanBeEnchanted(*equipment)) return true;
        if (_upgradeController && _upgradeController->CanBeUpgraded(*equipment)) return true;
    }
    return false;
}

// Slot-bound stacks are passed over, so a kind divided by slot has to be looked up with the
// overload that takes one. If several stacks share the kind, the first in the list is returned.
IResource* InventoryController::FindStack(ResourceType resourceType) const {
    for (IResource* resource : _playerResources)
        if (resource->GetResourceType() == resourceType && !AsSlotBased(*resource)) return resource;
    return nullptr;
}

// Kind and slot both have to match; a stack without a slot is not considered.
IResource* InventoryController::FindStack(ResourceType resourceType, EquipmentSlot slot) const {
    for (IResource* resource : _playerResources) {
        const SlotBasedResource* slotBased = AsSlotBased(*resource);
        if (slotBased && resource->GetResourceType() == resourceType &&
            slotBased->GetEquipmentSlot() == slot)
            return resource;
    }
    return nullptr;
}

int InventoryController::GetResourceAmount(ResourceType resourceType) const {
    const IResource* stack = FindStack(resourceType);
    // A missing stack reads as 0, which fits DropStackIfEmpty taking used-up stacks off the list.
    return stack ? stack->Amount() : 0;
}

int InventoryController::GetResourceAmount(ResourceType resourceType, EquipmentSlot slot) const {
    const IResource* stack = FindStack(resourceType, slot);
    return stack ? stack->Amount() : 0;
}

bool InventoryController::IsEnoughResource(ResourceType resourceType, int amount) const {
    return GetResourceAmount(resourceType) >= amount;
}

bool InventoryController::IsEnoughResource(ResourceType resourceType, EquipmentSlot slot,
                                           int amount) const {
    // An amount of 0 is met even when there is no stack.
    return GetResourceAmount(resourceType, slot) >= amount;
}

void InventoryController::SpendResource(ResourceType resourceType, int /*amount*/) {
    IResource* stack = FindStack(resourceType);
    if (!stack) {
        engine::Log::Error("InventoryController: no " + std::string(ToString(resourceType)) +
                           " stack to spend from");
        return;
    }
    stack->Spend(1);
    DropStackIfEmpty(*stack);
    SavePlayerItems();
}

// The amount is not compared with what the stack holds; callers ask IsEnoughResource first.
void InventoryController::SpendResource(ResourceType resourceType, EquipmentSlot slot, int amount) {
    IResource* stack = FindStack(resourceType, slot);
    if (!stack) {
        engine::Log::Error("InventoryController: no " + std::string(ToString(resourceType)) +
                           " stack of slot " + std::string(ToString(slot)) + " to spend from");
        return;
    }
    stack->Spend(amount);
    // Done before the save, so a used-up stack is not written as an empty record.
    DropStackIfEmpty(*stack);
    SavePlayerItems();
}

// Takes the pointer off the list without destroying the object, so the caller's reference stays
// valid.
void InventoryController::DropStackIfEmpty(IResource& stack) {
    if (stack.Amount() <= 0) std::erase(_playerResources, &stack);
}

const ItemConfig* InventoryController::GetItemConfig(std::string_view itemId) const {
    return _allItemsConfigs.Find(itemId);
}

// The saved data is cleared and filled again from both lists, so an item that has left them leaves
// the save too. Listeners are told last, once the new state has been handed over for saving.
void InventoryController::SavePlayerItems() {
    _saveItemController.ClearSaveItemData();
    for (const IEquipment* equipment : _playerEquipment)
        _saveItemController.SetEquipmentSaveData(*equipment);
    for (const IResource* resource : _playerResources)
        _saveItemController.SetResourceSaveData(*resource);
    _saveItemController.SavePlayerItems();
    OnUpdateNotification.Invoke();
}

// Each piece gives one entry, so an index in the result matches the same index in
// _playerEquipment.
void InventoryController::GetEquipmentSkills(std::vector<skills::EquipmentSkill>& out) const {
    out.clear();
    for (const IEquipment* equipment : _playerEquipment)
        out.push_back({equipment->ItemSkill(), static_cast<int>(equipment->EquipmentRarity())});
}

}  // namespace economy
