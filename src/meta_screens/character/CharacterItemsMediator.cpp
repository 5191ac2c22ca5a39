/*
 * Connects the items window and the piece info window to the inventory, upgrade, enchant and bank
 * logic. A click on a slot stores the piece and is passed on as an event; ShowItemInfo then fills
 * and opens the info window for that stored piece. Presses in the info window are checked against
 * the controllers and end in either a refusal notice or an inventory change followed by a refresh
 * of both windows. Controller events separately drive analytics and animations. Info listeners
 * live from ShowItemInfo until the window is closed or hidden, and the destructor removes whatever
 * is left.
 */
#include "meta_screens/character/CharacterItemsMediator.h"

#include <string>

#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/EquipmentUiConfig.h"
#include "economy/items/IEquipment.h"
#include "economy/items/ItemConfig.h"
#include "economy/upgrades/EnchantController.h"
#include "economy/upgrades/UpgradeController.h"
#include "engine/localization/Localization.h"
#include "meta_screens/character/CharacterItemInfoWindow.h"
#include "meta_screens/character/CharacterItemsWindow.h"
#include "meta_screens/character/CharacterTexts.h"
#include "meta_screens/character/EquipedItemSlotView.h"
#include "outlets/analytics/Analytics.h"
#include "ui/RefusalNotice.h"

namespace meta_screens {

using economy::EquipmentRarity;
using economy::ResourceType;

CharacterItemsMediator::CharacterItemsMediator(olm::quillon::EngineObjectContainer& engineObjects,
                                               economy::InventoryController& inventoryController,
                                               economy::UpgradeController& upgradeController,
                                               economy::EnchantController& enchantController,
                                               economy::BankController& bankController,
                                               economy::EquipmentUiConfig& equipmentUiConfig,
                                               engine::Localization& localization,
                                               services::Analytics& analytics)
    : _engineObjects(engineObjects),
      _inventoryController(inventoryController),
      _upgradeController(upgradeController),
      _enchantController(enchantController),
      _bankController(bankController),
      _equipmentUiConfig(equipmentUiConfig),
      _localization(localization),
      _analytics(analytics) {}

// The events belong to objects this mediator does not own, so its callbacks must be removed before
// it goes away; otherwise a later event would call into a destroyed object.
CharacterItemsMediator::~CharacterItemsMediator() {
    StopListeningInfo();
    if (CharacterItemsWindow* window = _itemsWindow.Get())
        window->OnEquipmentClicked.Remove<&CharacterItemsMediator::EquipmentClicked>(this);
}

CharacterItemsWindow* CharacterItemsMediator::ItemsWindow() {
    // The container is searched only when the cached handle no longer yields a window, so a
    // replaced window is found again on the next call. The result is null if none is registered.
    if (CharacterItemsWindow* window = _itemsWindow.Get()) return window;
    CharacterItemsWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _itemsWindow = found;
    return found;
}

CharacterItemInfoWindow* CharacterItemsMediator::InfoWindow() {
    if (CharacterItemInfoWindow* window = _infoWindow.Get()) return window;
    CharacterItemInfoWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _infoWindow = found;
    return found;
}

// Needs a matching Hide, which removes the click subscription added here. Nothing is subscribed
// when the window cannot be found.
void CharacterItemsMediator::Show() {
    CharacterItemsWindow* window = ItemsWindow();
    if (!window) return;
    window->Show();
    UpdateEquipmentView();
    window->OnEquipmentClicked.Add<&CharacterItemsMediator::EquipmentClicked>(this);
}

void CharacterItemsMediator::Hide() {
    // Reads the cached handle instead of searching, because only a window that Show has already
    // found can carry the subscription.
    CharacterItemsWindow* window = _itemsWindow.Get();
    if (!window) return;
    window->OnEquipmentClicked.Remove<&CharacterItemsMediator::EquipmentClicked>(this);
    window->Hide();
}

// Rebuilds all slots from the equipped pieces, so it can be called after any change without
// knowing which piece was affected.
void CharacterItemsMediator::UpdateEquipmentView() {
    CharacterItemsWindow* window = ItemsWindow();
    if (!window) return;
    // A slot whose piece came off shows empty rather than the old piece.
    window->ClearSlots();
    for (economy::IEquipment* piece : _inventoryController.EquippedItems()) {
        EquipedItemSlotView* slot = window->SlotView(piece->EquipmentSlot());
        // A piece whose slot has no view in this window is passed over; the other pieces are still
        // drawn.
        if (!slot) continue;
        const EquipmentRarity rarity = piece->EquipmentRarity();
        static const std::string noFrame;
        // The rarity is checked before the lookup, and an invalid one gets an empty frame name.
        // The empty string is static, so the reference stays valid without copying.
        const std::string& frame = economy::IsValidRarity(static_cast<int>(rarity))
                                       ? _equipmentUiConfig.GetUiData(rarity).Frame
                                       : noFrame;
        const economy::ItemConfig* config = nullptr;
        // Finds the config with the piece's item id; the first match wins. Without a match, config
        // stays null, the icon comes from the piece itself, and SetItem receives the null.
        for (const economy::ItemConfig* candidate : _inventoryController.AllEquipment()) {
            if (candidate->ItemId() == piece->GetItemId()) {
                config = candidate;
                break;
            }
        }
        const bool secondLooks = rarity >= EquipmentRarity::Unique;
        const std::string& icon = config ? (secondLooks ? config->ItemIcon2() : config->ItemIcon())
                                         : (secondLooks ? piece->ItemIcon2() : piece->ItemIcon());
        const bool canUpgrade = _upgradeController.CanBeUpgraded(*piece);
        const bool canEnchant = _enchantController.CanBeEnchanted(*piece);
        // Level 0 shows no label at all, while level 3 shows the translated level word followed by
        // 3. The info window differs: it prints the level at 0 too, with a colon.
        const std::string level = piece->EnchantLevel() > 0
                                      ? _localization.Translate(CharacterTexts::LevelTerm) + " " +
                                            std::to_string(piece->EnchantLevel())
                                      : std::string();
        // One flag covers both kinds of step, so the slot is marked when either an upgrade or an
        // enchant is possible.
        slot->SetItem(*piece, config, frame, icon, canUpgrade || canEnchant, level);
    }
}

// The piece is stored before the event is raised, so a listener can call ShowItemInfo straight
// from its handler. Only a pointer is kept, so the piece must stay alive while its info can be
// shown or acted on.
void CharacterItemsMediator::EquipmentClicked(economy::IEquipment& equipment) {
    _currentEquipment = &equipment;
    OnEquipmentClicked.Invoke(equipment);
}

// Does nothing until a piece has been clicked. The order matters: InfoWindow fills the cached
// handle that FillItemInfo and ListenInfo read, and the localization must be in place before the
// texts are composed. Filling before Show keeps a previous piece's contents from appearing.
void CharacterItemsMediator::ShowItemInfo() {
    CharacterItemInfoWindow* window = InfoWindow();
    if (!window || !_currentEquipment) return;
    window->SetLocalization(&_localization);
    FillItemInfo();
    window->Show();
    ListenInfo();
}

// Listeners are removed even when the window is already gone or hidden, because the controller
// subscriptions do not depend on it.
void CharacterItemsMediator::HideItemInfo() {
    StopListeningInfo();
    CharacterItemInfoWindow* window = _infoWindow.Get();
    if (window && window->IsShown()) window->Hide();
}

// Passes current amounts on every call, so it has to run again after anything is spent. Scrolls
// and parts are counted for the piece's own slot, while gold is the player's total.
void CharacterItemsMediator::FillItemInfo() {
    CharacterItemInfoWindow* window = _infoWindow.Get();
    if (!window || !_currentEquipment) return;
    const economy::EquipmentSlot slot = _currentEquipment->EquipmentSlot();
    window->SetItemInfo(*_currentEquipment, _equipmentUiConfig, _enchantController,
                        _upgradeController,
                        _bankController.GetGoldValue(economy::PlayerGoldType::Total),
                        _inventoryController.GetResourceAmount(ResourceType::ScrollOfEnchant, slot),
                        _inventoryController.GetResourceAmount(ResourceType::EquipmentPart, slot));
}

// Subscribes to both the window and the two controllers. Each call should be balanced by
// StopListeningInfo, which must list the same handlers.
void CharacterItemsMediator::ListenInfo() {
    if (CharacterItemInfoWindow* window = _infoWindow.Get()) {
        window->OnUpgradeClicked.Add<&CharacterItemsMediator::UpgradeClicked>(this);
        window->OnEnchantClicked.Add<&CharacterItemsMediator::EnchantClicked>(this);
        window->OnCloseClicked.Add<&CharacterItemsMediator::InfoCloseClicked>(this);
    }
    _upgradeController.OnEquipmentUpgraded.Add<&CharacterItemsMediator::EquipmentUpgraded>(this);
    _enchantController.OnEquipmentEnchanted.Add<&CharacterItemsMediator::EquipmentEnchanted>(this);
}

// Also runs when nothing is subscribed, for example from the destructor or from HideItemInfo after
// a close press, so it relies on Remove accepting a callback that is not there.
void CharacterItemsMediator::StopListeningInfo() {
    if (CharacterItemInfoWindow* window = _infoWindow.Get()) {
        window->OnUpgradeClicked.Remove<&CharacterItemsMediator::UpgradeClicked>(this);
        window->OnEnchantClicked.Remove<&CharacterItemsMediator::EnchantClicked>(this);
        window->OnCloseClicked.Remove<&CharacterItemsMediator::InfoCloseClicked>(this);
    }
    _upgradeController.OnEquipmentUpgraded.Remove<&CharacterItemsMediator::EquipmentUpgraded>(this);
    _enchantController.OnEquipmentEnchanted.Remove<&CharacterItemsMediator::EquipmentEnchanted>(
        this);
}

void CharacterItemsMediator::UpgradeClicked() {
    if (!_currentEquipment) return;
    // The button stays pressable when the step is unavailable, so the check is made at the press
    // and the player gets a reason. The UnreachableParts value stands for "no further rarity" and
    // must not be shown as an amount; any other value is named in the notice.
    if (!_upgradeController.CanBeUpgraded(*_currentEquipment)) {
        const int parts = _upgradeController.GetRequiredParts(*_currentEquipment);
        Refuse(parts == economy::UpgradeController::UnreachableParts
                   ? _localization.Translate("Refusal/HighestRarity")
                   : battle::RefusalNotice::Needed(_localization, "Refusal/NotEnoughParts", parts));
        return;
    }
    // The change comes first, so both refreshes read the new rarity, the remaining parts and the
    // next cost.
    _inventoryController.UpgradeEquipment(*_currentEquipment);
    UpdateEquipmentView();
    FillItemInfo();
}

void CharacterItemsMediator::EnchantClicked() {
    if (!_currentEquipment) return;
    if (!_enchantController.CanBeEnchanted(*_currentEquipment)) {
        const double gold = _enchantController.GetRequiredGold(*_currentEquipment);
        // Gold is tested first, so a player short of both gold and scrolls hears about gold. With
        // 300 held and 500 needed, the notice names 500; with enough gold, the refusal names the
        // scrolls needed.
        Refuse(gold > _bankController.GetGoldValue(economy::PlayerGoldType::Total)
                   ? battle::RefusalNotice::Needed(_localization, "Refusal/NotEnoughGold", gold)
                   : battle::RefusalNotice::Needed(
                         _localization, "Refusal/NotEnoughScrolls",
                         _enchantController.GetRequiredEnchantScrolls(*_currentEquipment)));
        return;
    }
    // The same order as for an upgrade: change the piece, redraw the slots, then refill the open
    // info window.
    _inventoryController.EnchantEquipment(*_currentEquipment);
    UpdateEquipmentView();
    FillItemInfo();
}

// The notice is looked up for each refusal and not cached; if none is registered, the press passes
// without a message.
void CharacterItemsMediator::Refuse(const std::string& reason) {
    battle::RefusalNotice* notice = nullptr;
    if (_engineObjects.TryGetObject(notice)) notice->Say(reason);
}

// Only stops listening and reports the press; hiding the window is left to HideItemInfo. This runs
// while the window's close event is being raised, so the handler removes itself during that call.
void CharacterItemsMediator::InfoCloseClicked() {
    StopListeningInfo();
    OnEquipmentInfoCloseClicked.Invoke();
}

// Reacts to the controller's event rather than to the press, so analytics and animation follow a
// reported upgrade and not a refused one. The false flag tells an upgrade apart from an enchant,
// which sends true.
void CharacterItemsMediator::EquipmentUpgraded() {
    _analytics.UpgradeOutfit(false);
    if (CharacterItemInfoWindow* window = _infoWindow.Get()) window->LaunchUpgradeAnimation();
}

void CharacterItemsMediator::EquipmentEnchanted() {
    _analytics.UpgradeOutfit(true);
    if (CharacterItemInfoWindow* window = _infoWindow.Get()) window->LaunchEnchantAnimation();
}

}  // namespace meta_screens
