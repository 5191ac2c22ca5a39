#pragma once
// Whether a piece of equipment can go up one rarity, how many parts of its slot that costs,
// and the upgrade itself. Linked to the inventory by InventoryController::Initialize.
#include "container/Inject.h"
#include "economy/items/ItemTypes.h"
#include "engine/event/Event.h"

namespace economy {

class IEquipment;
class InventoryController;

class UpgradeController {
  public:
    // The need shown for a piece that upgrading cannot raise any further.
    static constexpr int UnreachableParts = 2000000000;

    QUILLON_INJECT(UpgradeController) {}
    UpgradeController(const UpgradeController&) = delete;
    UpgradeController& operator=(const UpgradeController&) = delete;

    // Raised after a piece went up one rarity.
    engine::Event<> OnEquipmentUpgraded;

    // Until linked, nothing can be upgraded.
    void Initialize(InventoryController& inventoryController) {
        _inventoryController = &inventoryController;
    }

    // Parts of the slot that take a piece of `rarity` one step up.
    static int RequiredParts(EquipmentRarity rarity);
    // Remembered for the upgrade that follows.
    int GetRequiredParts(const IEquipment& equipment);
    // Legendary is as far as upgrading goes.
    bool CanBeUpgraded(const IEquipment& equipment);
    // Nothing when it cannot be paid; otherwise spends the parts, upgrades, raises and saves.
    void Upgrade(IEquipment& equipment);

    int LastRequiredParts() const { return _lastRequiredParts; }

  private:
    InventoryController* _inventoryController = nullptr;
    int _lastRequiredParts = 0;
};

}  // namespace economy
