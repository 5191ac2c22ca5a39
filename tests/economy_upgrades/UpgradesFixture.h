#pragma once
// The item world of the items fixture with a bank and the upgrade and enchant rules linked to
// the inventory the way start-up links them. Helpers hand out parts, scrolls and gold.
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/upgrades/EnchantController.h"
#include "economy/upgrades/UpgradeController.h"
#include "economy_items/ItemsFixture.h"
#include "engine/scene/GameObject.h"

namespace economy::testing {

class NoWave final : public IWaveProvider {
  public:
    int GetCurrentWave() const override { return 0; }
};

class UpgradesFixture : public ItemsFixture {
  protected:
    UpgradesFixture() { _scene.CreateGameObject("Validator").AddComponent<CurrencyValidator>(); }

    // Boot, with the bank and the rules linked before the inventory initialises.
    InventoryController& BootWithUpgrades() {
        return Boot([this](olm::quillon::Container& c) {
            c.BindInstance<IWaveProvider>(&_wave);
            _bank = c.Resolve<BankController>();
            _upgrades = c.Resolve<UpgradeController>();
            _enchants = c.Resolve<EnchantController>();
            EXPECT_NE(_upgrades, nullptr);
            EXPECT_NE(_enchants, nullptr);
            _inventory->SetUpgradeControllers(_upgrades, _enchants);
            _bank->Initialize();
        });
    }

    void Give(const char* id, int amount) { _inventory->AddResource(NewStack(id, amount)); }
    // The balance becomes exactly `gold`.
    void SetGold(int gold) {
        _bank->SpendGold(_bank->GetGoldValue(PlayerGoldType::Total));
        _bank->RecieveGold(gold, false);
    }
    int Gold() const { return _bank->GetGoldValue(PlayerGoldType::Total); }
    int Parts(EquipmentSlot slot) const {
        return _inventory->GetResourceAmount(ResourceType::EquipmentPart, slot);
    }
    int Scrolls(EquipmentSlot slot) const {
        return _inventory->GetResourceAmount(ResourceType::ScrollOfEnchant, slot);
    }
    // The worn bow of the default outfit.
    IEquipment& Bow() const { return *_inventory->PlayerEquipment()[0]; }
    IEquipment& WornBoots() const { return *_inventory->PlayerEquipment()[1]; }
    // Raises `piece` to `rarity` directly, bypassing the price.
    static void RaiseTo(IEquipment& piece, EquipmentRarity rarity) {
        while (piece.EquipmentRarity() < rarity) piece.Upgrade();
    }
    static void EnchantTo(IEquipment& piece, int level) {
        while (piece.EnchantLevel() < level) piece.Enchant();
    }

    NoWave _wave;
    BankController* _bank = nullptr;
    UpgradeController* _upgrades = nullptr;
    EnchantController* _enchants = nullptr;
};

}  // namespace economy::testing
