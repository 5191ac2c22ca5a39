#pragma once
// Drives the items tab and a piece's info window: fills the six slots from the worn pieces,
// remembers the tapped piece, upgrades and enchants it through the inventory, refills both
// windows, reports each step and plays its animation.
#include <string>

#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace economy {
class BankController;
class EnchantController;
class EquipmentUiConfig;
class IEquipment;
class InventoryController;
class UpgradeController;
}  // namespace economy
namespace engine {
class Localization;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace services {
class Analytics;
}

namespace meta_screens {

class CharacterItemInfoWindow;
class CharacterItemsWindow;

class CharacterItemsMediator {
  public:
    QUILLON_INJECT(CharacterItemsMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   economy::InventoryController& inventoryController,
                   economy::UpgradeController& upgradeController,
                   economy::EnchantController& enchantController,
                   economy::BankController& bankController,
                   economy::EquipmentUiConfig& equipmentUiConfig,
                   engine::Localization& localization, services::Analytics& analytics);
    ~CharacterItemsMediator();
    CharacterItemsMediator(const CharacterItemsMediator&) = delete;
    CharacterItemsMediator& operator=(const CharacterItemsMediator&) = delete;

    // A worn piece was tapped; it is now the one the info window shows.
    engine::Event<economy::IEquipment&> OnEquipmentClicked;
    engine::Event<> OnEquipmentInfoCloseClicked;

    // Nothing without the window in the registry.
    void Show();
    void Hide();
    // For the remembered piece; nothing before a tap.
    void ShowItemInfo();
    void HideItemInfo();
    // Refills the slots from the inventory's worn pieces.
    void UpdateEquipmentView();

    economy::IEquipment* CurrentEquipment() const { return _currentEquipment; }

  private:
    CharacterItemsWindow* ItemsWindow();
    CharacterItemInfoWindow* InfoWindow();
    void FillItemInfo();
    void ListenInfo();
    void StopListeningInfo();
    void EquipmentClicked(economy::IEquipment& equipment);
    void UpgradeClicked();
    void EnchantClicked();
    void InfoCloseClicked();
    // Says on the refusal notice why a press changed nothing.
    void Refuse(const std::string& reason);
    void EquipmentUpgraded();
    void EquipmentEnchanted();

    olm::quillon::EngineObjectContainer& _engineObjects;
    economy::InventoryController& _inventoryController;
    economy::UpgradeController& _upgradeController;
    economy::EnchantController& _enchantController;
    economy::BankController& _bankController;
    economy::EquipmentUiConfig& _equipmentUiConfig;
    engine::Localization& _localization;
    services::Analytics& _analytics;
    engine::Handle<CharacterItemsWindow> _itemsWindow;
    engine::Handle<CharacterItemInfoWindow> _infoWindow;
    // Owned by the container for the whole run, like every piece.
    economy::IEquipment* _currentEquipment = nullptr;
};

}  // namespace meta_screens
