#pragma once
// The player's equipment and resource stacks: which pieces are worn, their stat contributions
// to the hero, the equipment skills for battle, the daily ticket, and saving on every change.
#include <string_view>
#include <vector>

#include "container/Inject.h"
#include "economy/inventory/IEquipmentSkillKeys.h"
#include "economy/inventory/IEquipmentSkillSource.h"
#include "economy/items/ItemTypes.h"
#include "engine/event/Event.h"

namespace battle {
class PlayerStatsController;
}
namespace olm::quillon {
class Container;
}

namespace economy {

class AllItemsConfigs;
class EnchantController;
class IEquipment;
class INewDaySource;
class IResource;
class ItemConfig;
class ItemFactory;
class SaveItemController;
class UpgradeController;

class InventoryController final : public skills::IEquipmentSkillSource {
  public:
    QUILLON_INJECT(InventoryController, olm::quillon::Container& container,
                   AllItemsConfigs& allItemsConfigs, SaveItemController& saveItemController,
                   ItemFactory& itemFactory, battle::PlayerStatsController& playerStatsController,
                   IEquipmentSkillKeys& skillKeys);
    InventoryController(const InventoryController&) = delete;
    InventoryController& operator=(const InventoryController&) = delete;

    // Raised after every save of the items.
    engine::Event<> OnUpdateNotification;

    // The daily ticket needs it; without one no start counts as a new day.
    void SetNewDaySource(INewDaySource* newDaySource) { _newDaySource = newDaySource; }
    // The upgrade and enchant rules, linked to this inventory by Initialize; without them
    // nothing is upgraded or enchanted.
    void SetUpgradeControllers(UpgradeController* upgradeController,
                               EnchantController* enchantController) {
        _upgradeController = upgradeController;
        _enchantController = enchantController;
    }

    // Once at start-up, after SaveItemController::LoadPlayerItems.
    void Initialize();

    // The inventory keeps the piece (the container owns it) and saves.
    void AddEquipment(IEquipment& equipment);
    // Merged into the stack with the same id when there is one (the new object is then not
    // kept); saves.
    void AddResource(IResource& resource);
    // Replaces the worn piece of the same slot; re-applies stats; does not save.
    void Equip(IEquipment& equipment);
    void UnEquip(IEquipment& equipment);
    void ApplyEquipmentStats();
    void ResetEnchant(IEquipment& equipment);
    // Through the upgrade or enchant rules (nothing when the step cannot be paid), then
    // re-applies the stats.
    void UpgradeEquipment(IEquipment& equipment);
    void EnchantEquipment(IEquipment& equipment);
    // Whether any owned piece, worn or not, could be upgraded or enchanted now.
    bool CheckForShowNotification();

    // Plain (not slot-bound) stacks only; 0 without one.
    int GetResourceAmount(ResourceType resourceType) const;
    // Slot-bound stacks only; 0 without one.
    int GetResourceAmount(ResourceType resourceType, EquipmentSlot slot) const;
    bool IsEnoughResource(ResourceType resourceType, int amount) const;
    bool IsEnoughResource(ResourceType resourceType, EquipmentSlot slot, int amount) const;
    // Exactly one unit of the first plain stack, whatever `amount` says (one dungeon ticket
    // per run). Callers check first; a missing stack is logged and changes nothing.
    void SpendResource(ResourceType resourceType, int amount);
    void SpendResource(ResourceType resourceType, EquipmentSlot slot, int amount);

    // The last configuration with that id; null when none.
    const ItemConfig* GetItemConfig(std::string_view itemId) const;
    void SavePlayerItems();

    // Every owned piece, equipped or not, in inventory order.
    void GetEquipmentSkills(std::vector<skills::EquipmentSkill>& out) const override;

    const economy::AllItemsConfigs& AllItemsConfigs() const { return _allItemsConfigs; }
    const std::vector<const ItemConfig*>& AllEquipment() const { return _allEquipment; }
    const std::vector<const ItemConfig*>& AllResources() const { return _allResources; }
    const std::vector<const ItemConfig*>& AllEquipmentParts() const { return _allEquipmentParts; }
    const std::vector<const ItemConfig*>& AllEnchants() const { return _allEnchants; }
    const std::vector<const ItemConfig*>& AllTickets() const { return _allTickets; }
    const std::vector<IEquipment*>& PlayerEquipment() const { return _playerEquipment; }
    const std::vector<IResource*>& PlayerResources() const { return _playerResources; }
    const std::vector<IEquipment*>& EquippedItems() const { return _equippedItems; }
    // The configurations of one resource type (parts, scrolls or tickets).
    const std::vector<const ItemConfig*>& ConfigsOf(ResourceType resourceType) const;

  private:
    void SortConfigs();
    void LoadPlayerItems();
    void LoadEquipment();
    void LoadResources();
    void RebuildEquippedItems();
    IEquipment* NewEquipment(const ItemConfig& config);
    IResource* NewResource(const ItemConfig& config);
    void Listen(IEquipment& equipment);
    void AddEquipmentSkill(IEquipment& equipment);
    IResource* FindStack(ResourceType resourceType) const;
    IResource* FindStack(ResourceType resourceType, EquipmentSlot slot) const;
    void DropStackIfEmpty(IResource& stack);

    olm::quillon::Container& _container;
    economy::AllItemsConfigs& _allItemsConfigs;
    SaveItemController& _saveItemController;
    ItemFactory& _itemFactory;
    battle::PlayerStatsController& _playerStatsController;
    IEquipmentSkillKeys& _skillKeys;
    INewDaySource* _newDaySource = nullptr;
    UpgradeController* _upgradeController = nullptr;
    EnchantController* _enchantController = nullptr;

    std::vector<const ItemConfig*> _allEquipment;
    std::vector<const ItemConfig*> _allResources;
    std::vector<const ItemConfig*> _allEquipmentParts;
    std::vector<const ItemConfig*> _allEnchants;
    std::vector<const ItemConfig*> _allTickets;
    std::vector<IEquipment*> _playerEquipment;
    std::vector<IResource*> _playerResources;
    std::vector<IEquipment*> _equippedItems;
};

}  // namespace economy
