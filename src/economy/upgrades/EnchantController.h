#pragma once
// Whether a piece of equipment can go up one enchant level, what that costs in gold and in
// scrolls of its slot, and the enchant itself. Linked to the inventory by
// InventoryController::Initialize.
#include "container/Inject.h"
#include "economy/items/ItemTypes.h"
#include "engine/event/Event.h"

namespace economy {

class BankController;
class IEquipment;
class InventoryController;

class EnchantController {
  public:
    QUILLON_INJECT(EnchantController, BankController& bankController)
        : _bankController(bankController) {}
    EnchantController(const EnchantController&) = delete;
    EnchantController& operator=(const EnchantController&) = delete;

    // Raised after a piece went up one enchant level.
    engine::Event<> OnEquipmentEnchanted;

    // Until linked, nothing can be enchanted.
    void Initialize(InventoryController& inventoryController) {
        _inventoryController = &inventoryController;
    }

    // Gold from enchant level `level` to the next; 0 for a rarity outside the six.
    static float RequiredGold(EquipmentRarity rarity, int level);
    // Scrolls of the slot from enchant level `level` to the next.
    static int RequiredScrolls(int level);

    // Both remembered for the enchant that follows.
    float GetRequiredGold(const IEquipment& equipment);
    int GetRequiredEnchantScrolls(const IEquipment& equipment);
    // The total gold and the scrolls of the piece's slot both cover the next level.
    bool CanBeEnchanted(const IEquipment& equipment);
    // Nothing when it cannot be paid; otherwise spends gold and scrolls, enchants, raises and
    // saves.
    void Enchant(IEquipment& equipment);
    // Enchant levels are never taken back.
    void ResetEnchant(IEquipment& /*equipment*/) {}

    float LastRequiredGold() const { return _lastRequiredGold; }
    int LastRequiredScrolls() const { return _lastRequiredScrolls; }

  private:
    BankController& _bankController;
    InventoryController* _inventoryController = nullptr;
    float _lastRequiredGold = 0.0f;
    int _lastRequiredScrolls = 0;
};

}  // namespace economy
