#include "economy/upgrades/EnchantController.h"

#include "economy/bank/BankController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/IEquipment.h"

namespace economy {
namespace {

// Gold per level of a rarity group while the level is at most 14; from 15 on the price per
// level rises to five times that per five levels, i.e. level × the same step.
float GoldStep(EquipmentRarity rarity) {
    switch (rarity) {
        case EquipmentRarity::Common:
        case EquipmentRarity::Special:
            return 1000.0f;
        case EquipmentRarity::Rare:
        case EquipmentRarity::Unique:
            return 2000.0f;
        case EquipmentRarity::Legendary:
        case EquipmentRarity::Epic:
            return 3000.0f;
    }
    return 0.0f;
}

}  // namespace

float EnchantController::RequiredGold(EquipmentRarity rarity, int level) {
    const float step = GoldStep(rarity);
    if (level <= 14) return static_cast<float>(level + 1) * step;
    return (static_cast<float>(level) / 5.0f) * (step * 5.0f);
}

int EnchantController::RequiredScrolls(int level) {
    if (level <= 19) return level / 3 + 1;
    return (level / 10) * 5 + 5;
}

float EnchantController::GetRequiredGold(const IEquipment& equipment) {
    _lastRequiredGold = RequiredGold(equipment.EquipmentRarity(), equipment.EnchantLevel());
    return _lastRequiredGold;
}

int EnchantController::GetRequiredEnchantScrolls(const IEquipment& equipment) {
    _lastRequiredScrolls = RequiredScrolls(equipment.EnchantLevel());
    return _lastRequiredScrolls;
}

bool EnchantController::CanBeEnchanted(const IEquipment& equipment) {
    const float gold = GetRequiredGold(equipment);
    const int scrolls = GetRequiredEnchantScrolls(equipment);
    if (!_inventoryController) return false;
    // In double: a float cannot hold every whole gold balance above 2^24.
    return static_cast<double>(gold) <= _bankController.GetGoldValue(PlayerGoldType::Total) &&
           _inventoryController->IsEnoughResource(ResourceType::ScrollOfEnchant,
                                                  equipment.EquipmentSlot(), scrolls);
}

void EnchantController::Enchant(IEquipment& equipment) {
    if (!CanBeEnchanted(equipment)) return;
    _bankController.SpendGold(_lastRequiredGold);
    _inventoryController->SpendResource(ResourceType::ScrollOfEnchant, equipment.EquipmentSlot(),
                                        _lastRequiredScrolls);
    equipment.Enchant();
    OnEquipmentEnchanted.Invoke();
    _inventoryController->SavePlayerItems();
}

}  // namespace economy
