/*
 * Connects the lobby's panels to the economy, player, profile and ads services: changes there
 * become calls on the panels, and clicks on the panels come back here. Show fills the top panel
 * from current values and then subscribes to changes; Hide undoes the subscriptions. The bottom
 * menu and the back strip have show and hide pairs of their own, which add and remove their
 * listeners. All three windows are found through the container and cached in handles.
 */
#include "meta_screens/main/AbovePanelUIMediator.h"

#include "battle/player/PlayerController.h"
#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/shop/ShopController.h"
#include "engine/ui/Button.h"
#include "meta_screens/main/AbovePanel.h"
#include "meta_screens/main/BackMenuAbovePanel.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "services/ads/ADS_Manager.h"
#include "services/profile/PlayerInformationController.h"
#include "ui/RefusalNotice.h"

namespace meta_screens {

// Only stores the references; nothing is subscribed before one of the show methods runs. The
// destructor removes listeners from these controllers, so they must outlive the mediator.
AbovePanelUIMediator::AbovePanelUIMediator(
    olm::quillon::EngineObjectContainer& engineObjects, economy::BankController& bankController,
    economy::EnergyController& energyController, battle::PlayerController& playerController,
    economy::InventoryController& inventoryController, economy::ShopController& shopController,
    services::PlayerInformationController& playerInformationController,
    services::ADS_Manager& adsManager)
    : _engineObjects(engineObjects),
      _bankController(bankController),
      _energyController(energyController),
      _playerController(playerController),
      _inventoryController(inventoryController),
      _shopController(shopController),
      _playerInformationController(playerInformationController),
      _adsManager(adsManager) {}

AbovePanelUIMediator::~AbovePanelUIMediator() {
    Dispose();
}

void AbovePanelUIMediator::Dispose() {
    Unsubscribe();
    // These two belong to the bottom menu, so Unsubscribe does not cover them.
    _inventoryController.OnUpdateNotification
        .Remove<&AbovePanelUIMediator::UpdateInventoryNotification>(this);
    _shopController.OnShowedAdChanged.Remove<&AbovePanelUIMediator::ShowedAdChanged>(this);
}

template <class TWindow>
static TWindow* Fetch(const olm::quillon::EngineObjectContainer& objects,
                      engine::Handle<TWindow>& cache) {
    // The handle answers while it still has its window. Otherwise the container is asked again,
    // and the cache changes only when it finds one, so a window created later is picked up by a
    // later call; until then callers get null and must check for it.
    if (TWindow* window = cache.Get()) return window;
    TWindow* window = nullptr;
    if (objects.TryGetObject(window)) cache = window;
    return window;
}

AbovePanel* AbovePanelUIMediator::Panel() {
    return Fetch(_engineObjects, _panel);
}

MainButtonsAbovePanel* AbovePanelUIMediator::MainPanel() {
    return Fetch(_engineObjects, _mainPanel);
}

BackMenuAbovePanel* AbovePanelUIMediator::BackPanel() {
    return Fetch(_engineObjects, _backPanel);
}

void AbovePanelUIMediator::Show() {
    AbovePanel* panel = Panel();
    if (!panel) return;
    panel->Show();
    // The change events report only later changes, so each value is read once from its source
    // here. PlayerInfoChanged is the event's own handler, reused for the first fill.
    PlayerInfoChanged();
    panel->SetEmeraldsText(_bankController.GetEmeraldsValue());
    panel->SetGoldText(_bankController.GetGoldValue(economy::PlayerGoldType::Total));
    panel->SetMetaInformation(_playerController.GetMetaInformation());
    panel->SetEnergyValue(_energyController.GetCurrentEnergy(), _energyController.MaxEnergyValue());
    // The timer needs both branches: no energy events are heard while the panel is hidden, so the
    // text may still be on from an earlier showing although the energy has since filled up.
    if (_energyController.IsRefilling())
        panel->SetRemainingEnergyTimer(_energyController.RemainingTime());
    else
        panel->HideRemainingEnergyTimer();
    Subscribe();
}

void AbovePanelUIMediator::Hide() {
    Unsubscribe();
    if (AbovePanel* panel = Panel()) panel->Hide();
}

void AbovePanelUIMediator::Subscribe() {
    AbovePanel* panel = Panel();
    // Without a panel nothing is added, not even to the controllers. An event added here needs its
    // matching removal in Unsubscribe, or the controller would keep calling a mediator that was
    // hidden or destroyed.
    if (!panel) return;
    panel->OnPlayerInfoClicked.Add<&AbovePanelUIMediator::PlayerInfoClicked>(this);
    panel->OnEnergyAdClicked.Add<&AbovePanelUIMediator::EnergyAdClicked>(this);
    _bankController.OnGoldChanged.Add<&AbovePanelUIMediator::GoldChanged>(this);
    _bankController.OnEmeraldsChanged.Add<&AbovePanelUIMediator::EmeraldsChanged>(this);
    _energyController.OnEnergyValueChanged.Add<&AbovePanelUIMediator::EnergyChanged>(this);
    _energyController.OnRemainingTimerChanged.Add<&AbovePanelUIMediator::RemainingTimerChanged>(
        this);
    _energyController.OnEnergyFull.Add<&AbovePanelUIMediator::EnergyFull>(this);
    _playerController.OnMetaLevelUp.Add<&AbovePanelUIMediator::MetaLevelUp>(this);
    _playerController.OnChangedMetaExpPlayer.Add<&AbovePanelUIMediator::MetaExpChanged>(this);
    _playerInformationController.OnPlayerInfoChanged.Add<&AbovePanelUIMediator::PlayerInfoChanged>(
        this);
}

void AbovePanelUIMediator::Unsubscribe() {
    // Reads the cached handle and not Panel(), so this teardown does not look the window up in the
    // container. The controllers are references, and their listeners are removed whether or not
    // the window is still there.
    if (AbovePanel* panel = _panel.Get()) {
        panel->OnPlayerInfoClicked.Remove<&AbovePanelUIMediator::PlayerInfoClicked>(this);
        panel->OnEnergyAdClicked.Remove<&AbovePanelUIMediator::EnergyAdClicked>(this);
    }
    _bankController.OnGoldChanged.Remove<&AbovePanelUIMediator::GoldChanged>(this);
    _bankController.OnEmeraldsChanged.Remove<&AbovePanelUIMediator::EmeraldsChanged>(this);
    _energyController.OnEnergyValueChanged.Remove<&AbovePanelUIMediator::EnergyChanged>(this);
    _energyController.OnRemainingTimerChanged.Remove<&AbovePanelUIMediator::RemainingTimerChanged>(
        this);
    _energyController.OnEnergyFull.Remove<&AbovePanelUIMediator::EnergyFull>(this);
    _playerController.OnMetaLevelUp.Remove<&AbovePanelUIMediator::MetaLevelUp>(this);
    _playerController.OnChangedMetaExpPlayer.Remove<&AbovePanelUIMediator::MetaExpChanged>(this);
    _playerInformationController.OnPlayerInfoChanged
        .Remove<&AbovePanelUIMediator::PlayerInfoChanged>(this);
}

void AbovePanelUIMediator::ShowMainPanel() {
    MainButtonsAbovePanel* panel = MainPanel();
    if (!panel) return;
    panel->Show();
    // Both dots are set by hand once, as the events added below tell only of later changes.
    UpdateShopNotification();
    UpdateInventoryNotification();
    panel->OnMenuClicked.Add<&AbovePanelUIMediator::MenuClicked>(this);
    _inventoryController.OnUpdateNotification
        .Add<&AbovePanelUIMediator::UpdateInventoryNotification>(this);
    _shopController.OnShowedAdChanged.Add<&AbovePanelUIMediator::ShowedAdChanged>(this);
}

void AbovePanelUIMediator::HideMainPanel() {
    // Done before the window is looked up, so the controllers let go of this object even if the
    // window is already gone.
    _inventoryController.OnUpdateNotification
        .Remove<&AbovePanelUIMediator::UpdateInventoryNotification>(this);
    _shopController.OnShowedAdChanged.Remove<&AbovePanelUIMediator::ShowedAdChanged>(this);
    MainButtonsAbovePanel* panel = MainPanel();
    if (!panel) return;
    panel->OnMenuClicked.Remove<&AbovePanelUIMediator::MenuClicked>(this);
    panel->Hide();
}

void AbovePanelUIMediator::ShowBackMenuPanel() {
    BackMenuAbovePanel* panel = BackPanel();
    if (!panel) return;
    panel->Show();
    panel->OnBackClicked.Add<&AbovePanelUIMediator::BackClicked>(this);
}

void AbovePanelUIMediator::HideBackMenuPanel() {
    BackMenuAbovePanel* panel = BackPanel();
    if (!panel) return;
    panel->OnBackClicked.Remove<&AbovePanelUIMediator::BackClicked>(this);
    panel->Hide();
}

void AbovePanelUIMediator::UpdateShopNotification() {
    if (MainButtonsAbovePanel* panel = MainPanel())
        panel->UpdateShopNotification(_shopController.ShowedAd() > 0);
}

void AbovePanelUIMediator::ShowedAdChanged(int showedAd) {
    (void)showedAd;
    // The count in the event is ignored; the shop is asked again so that the test for more than
    // zero stands in one place.
    UpdateShopNotification();
}

void AbovePanelUIMediator::UpdateInventoryNotification() {
    if (MainButtonsAbovePanel* panel = MainPanel())
        panel->UpdateInventoryNotification(_inventoryController.CheckForShowNotification());
}

void AbovePanelUIMediator::UpdateButtomView(BottomMenu menu) {
    if (MainButtonsAbovePanel* panel = MainPanel()) panel->ChangeActiveMenuBottom(menu);
}

void AbovePanelUIMediator::PlayerInfoChanged() {
    AbovePanel* panel = Panel();
    if (!panel) return;
    panel->UpdateAvatarIcon(_playerInformationController.GetAvatarIcon());
    panel->UpdateFrameIcon(_playerInformationController.GetFrameIcon());
    panel->UpdatePlayerName(_playerInformationController.PlayerName());
}

void AbovePanelUIMediator::EnergyAdClicked() {
    // The ads service would refuse too, but in silence.
    if (!_adsManager.IsVideoReady()) {
        battle::RefusalNotice* notice = nullptr;
        // Without a notice window the click ends here with no message.
        if (_engineObjects.TryGetObject(notice)) notice->SayTerm("Refusal/NoVideo");
        return;
    }
    // ShowAD takes no argument, so the purpose of the video must be set before the call. No energy
    // is added here.
    _adsManager.typeADS = services::TypeADS::AddEnergy;
    _adsManager.ShowAD();
}

void AbovePanelUIMediator::GoldChanged(int gold) {
    if (AbovePanel* panel = Panel()) panel->SetGoldText(gold);
}

void AbovePanelUIMediator::EmeraldsChanged(int emeralds) {
    if (AbovePanel* panel = Panel()) panel->SetEmeraldsText(emeralds);
}

void AbovePanelUIMediator::EnergyChanged(int energy) {
    // The event carries only the current amount, so the maximum is read at the same time: 7 with a
    // maximum of 20 gives "7/20".
    if (AbovePanel* panel = Panel())
        panel->SetEnergyValue(energy, _energyController.MaxEnergyValue());
}

void AbovePanelUIMediator::RemainingTimerChanged(std::chrono::seconds remaining) {
    // This also turns the timer text on, so a countdown that begins while the panel is up needs no
    // separate call.
    if (AbovePanel* panel = Panel()) panel->SetRemainingEnergyTimer(remaining);
}

void AbovePanelUIMediator::EnergyFull() {
    if (AbovePanel* panel = Panel()) panel->HideRemainingEnergyTimer();
}

void AbovePanelUIMediator::MetaLevelUp(int level, int min, int max) {
    if (AbovePanel* panel = Panel()) panel->MetaLevelUp(level, min, max);
}

void AbovePanelUIMediator::MetaExpChanged(float exp) {
    if (AbovePanel* panel = Panel()) panel->UpdateMetaExp(exp);
}

}  // namespace meta_screens
