/*
 * Declares the one object through which screen states reach the panels above the lobby. States
 * call the show and hide methods and listen to the public events, while private handlers receive
 * the controllers' events and the panels' clicks. The panels are kept as handles and the
 * controllers as references, and none of them is owned here.
 */
#pragma once
// Drives the panel above the lobby and its lower strip: fills the balances, the account level
// and the player's identity and keeps them current; relays the player-info click, plays the
// energy video, and switches between the bottom menu and the back strip.
#include <chrono>

#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "meta_screens/main/BottomMenu.h"

namespace battle {
class PlayerController;
}
namespace economy {
class BankController;
class EnergyController;
class InventoryController;
}  // namespace economy
namespace olm::quillon {
class EngineObjectContainer;
}
namespace economy {
class ShopController;
}
namespace services {
class ADS_Manager;
class PlayerInformationController;
}  // namespace services

namespace meta_screens {

class AbovePanel;
class BackMenuAbovePanel;
class MainButtonsAbovePanel;

class AbovePanelUIMediator final : public olm::quillon::IDisposable {
  public:
    QUILLON_INJECT(AbovePanelUIMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   economy::BankController& bankController,
                   economy::EnergyController& energyController,
                   battle::PlayerController& playerController,
                   economy::InventoryController& inventoryController,
                   economy::ShopController& shopController,
                   services::PlayerInformationController& playerInformationController,
                   services::ADS_Manager& adsManager);
    ~AbovePanelUIMediator() override;
    // Not copyable, because event handlers are registered with this object's address and a copy
    // would not be registered anywhere.
    AbovePanelUIMediator(const AbovePanelUIMediator&) = delete;
    AbovePanelUIMediator& operator=(const AbovePanelUIMediator&) = delete;

    // Relays of the panels' clicks. Listeners subscribe here rather than on a window, so their
    // subscription does not depend on that window having been found.
    engine::Event<BottomMenu> OnMenuClicked;
    engine::Event<> OnBackClicked;
    engine::Event<> OnPlayerInfoClicked;

    // Nothing without the panel in the registry.
    void Show();
    // Also stops the balance, energy, level and profile updates until the next Show.
    void Hide();
    // Independent of Show: the bottom menu is a separate window with its own subscriptions, which
    // HideMainPanel takes off again.
    void ShowMainPanel();
    void HideMainPanel();
    void ShowBackMenuPanel();
    void HideBackMenuPanel();
    void UpdateShopNotification();
    void UpdateInventoryNotification();
    void UpdateButtomView(BottomMenu menu);

    // Takes this object off the controllers' events. The destructor runs it too, so it has to work
    // when called a second time.
    void Dispose() override;

  private:
    // The three lookups may return null, so each result is checked before use.
    AbovePanel* Panel();
    MainButtonsAbovePanel* MainPanel();
    BackMenuAbovePanel* BackPanel();
    // Covers the main panel and its data sources only; the two lower strips add and remove their
    // handlers in their own show and hide methods.
    void Subscribe();
    void Unsubscribe();

    void PlayerInfoClicked() { OnPlayerInfoClicked.Invoke(); }
    void EnergyAdClicked();
    void ShowedAdChanged(int showedAd);
    void PlayerInfoChanged();
    void MenuClicked(BottomMenu menu) { OnMenuClicked.Invoke(menu); }
    void BackClicked() { OnBackClicked.Invoke(); }
    void GoldChanged(int gold);
    void EmeraldsChanged(int emeralds);
    void EnergyChanged(int energy);
    void RemainingTimerChanged(std::chrono::seconds remaining);
    void EnergyFull();
    void MetaLevelUp(int level, int min, int max);
    void MetaExpChanged(float exp);

    olm::quillon::EngineObjectContainer& _engineObjects;
    economy::BankController& _bankController;
    economy::EnergyController& _energyController;
    battle::PlayerController& _playerController;
    economy::InventoryController& _inventoryController;
    economy::ShopController& _shopController;
    services::PlayerInformationController& _playerInformationController;
    services::ADS_Manager& _adsManager;
    // Filled on the first successful lookup, not in the constructor, so this object can be created
    // before the windows are registered.
    engine::Handle<AbovePanel> _panel;
    engine::Handle<MainButtonsAbovePanel> _mainPanel;
    engine::Handle<BackMenuAbovePanel> _backPanel;
};

}  // namespace meta_screens
