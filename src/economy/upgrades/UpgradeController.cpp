/*
 * Trades equipment parts for one step up in rarity. Upgrade goes through CanBeUpgraded, which
 * takes the cost from the piece's rarity, remembers it in _lastRequiredParts and asks the
 * inventory whether the slot has enough. That remembered number is what gets spent, so the payment
 * matches the check.
 */
#include "economy/upgrades/UpgradeController.h"

#include "economy/inventory/InventoryController.h"
#include "economy/items/IEquipment.h"

namespace economy {

int UpgradeController::RequiredParts(EquipmentRarity rarity) {
    switch (rarity) {
        case EquipmentRarity::Common:
            return 3;
        case EquipmentRarity::Special:
            return 9;
        case EquipmentRarity::Rare:
            return 27;
        case EquipmentRarity::Unique:
            return 164;
        case EquipmentRarity::Legendary:
        case EquipmentRarity::Epic:
            break;
    }
    // Legendary, Epic and any value outside the enum end here.
    return UnreachableParts;
}

int UpgradeController::GetRequiredParts(const IEquipment& equipment) {
    _lastRequiredParts = RequiredParts(equipment.EquipmentRarity());
    return _lastRequiredParts;
}

bool UpgradeController::CanBeUpgraded(const IEquipment& equipment) {
    const int parts = GetRequiredParts(equipment);
    // The marker is compared directly, so even a stock of two billion parts would not permit the
    // upgrade.
    if (!_inventoryController || parts == UnreachableParts) return false;
    return _inventoryController->IsEnoughResource(ResourceType::EquipmentPart,
                                                  equipment.EquipmentSlot(), parts);
}

void UpgradeController::Upgrade(IEquipment& equipment) {
    if (!CanBeUpgraded(equipment)) return;
    _inventoryController->SpendResource(ResourceType::EquipmentPart, equipment.EquipmentSlot(),
                                        _lastRequiredParts);
    equipment.Upgrade();
    OnEquipmentUpgraded.Invoke();
    _inventoryController->SavePlayerItems();
}

}  // namespace economy
