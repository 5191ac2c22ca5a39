/*
 * Connects the shop window and the information window with the shop controller and the ads
 * service. Show finds the window, fills it and subscribes; presses then arrive here and are either
 * handed on as events, as for a tapped good, or turned into calls on the controller or the ads
 * service. The good on display is kept in _shownGood, which ShowGoodInfo sets, BuyClicked reads
 * and HideGoodInfo clears. Hide undoes both windows' subscriptions.
 */
#include "meta_screens/shop/ShopMediator.h"

#include "container/EngineObjectContainer.h"
#include "economy/shop/IGood.h"
#include "economy/shop/ShopConfig.h"
#include "economy/shop/ShopController.h"
#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/shop/GoodInfoWindow.h"
#include "meta_screens/shop/ShopWindow.h"
#include "services/ads/ADS_Manager.h"
#include "ui/RefusalNotice.h"

namespace meta_screens {

// Only stores references, so these objects must outlive the mediator; the destructor still uses
// the ads service. Handlers are not added before Show.
ShopMediator::ShopMediator(olm::quillon::EngineObjectContainer& engineObjects,
                           economy::ShopController& shopController, economy::ShopConfig& shopConfig,
                           AbovePanelUIMediator& abovePanelMediator,
                           services::ADS_Manager& adsManager, engine::Localization& localization)
    : _engineObjects(engineObjects),
      _shopController(shopController),
      _shopConfig(shopConfig),
      _abovePanelMediator(abovePanelMediator),
      _adsManager(adsManager),
      _localization(localization) {}

ShopMediator::~ShopMediator() {
    Dispose();
}

void ShopMediator::Dispose() {
    Unsubscribe();
}

// Looks the window up in the registry on first use and again once the handle has become empty.
// Null when none is registered.
ShopWindow* ShopMediator::Window() {
    if (ShopWindow* window = _window.Get()) return window;
    ShopWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _window = found;
    return found;
}

GoodInfoWindow* ShopMediator::InfoWindow() {
    if (GoodInfoWindow* window = _infoWindow.Get()) return window;
    GoodInfoWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _infoWindow = found;
    return found;
}

void ShopMediator::Show() {
    // This call also fills _window, which the steps below read directly; without it they would
    // find no window and skip their work.
    ShopWindow* window = Window();
    if (!window) return;
    window->Show();
    RefreshAdCounter();
    DrawGoods();
    Subscribe();
}

void ShopMediator::Hide() {
    HideGoodInfo();
    Unsubscribe();
    // Uses the stored handle without a lookup: a window that was never found was never shown from
    // here.
    if (ShopWindow* window = _window.Get(); window && window->IsShown()) window->Hide();
}

void ShopMediator::ShowGoodInfo(economy::IGood& good) {
    GoodInfoWindow* info = InfoWindow();
    if (!info) return;
    // Set before the buttons are connected, so a press finds its good. Calling again with another
    // good while the window is open just replaces the content.
    _shownGood = &good;
    info->ShowGoods(good, _shopConfig);
    if (!info->IsShown()) info->Show();
    // Remove-then-add, because the window may still be open from an earlier call.
    info->OnBuyClicked.Remove<&ShopMediator::BuyClicked>(this);
    info->OnBuyClicked.Add<&ShopMediator::BuyClicked>(this);
    info->OnCloseClicked.Remove<&ShopMediator::InfoCloseClicked>(this);
    info->OnCloseClicked.Add<&ShopMediator::InfoCloseClicked>(this);
}

void ShopMediator::HideGoodInfo() {
    // Cleared even when the window is gone, so that BuyClicked has nothing to buy and no pointer
    // to an old good stays behind.
    _shownGood = nullptr;
    GoodInfoWindow* info = _infoWindow.Get();
    if (!info) return;
    info->OnBuyClicked.Remove<&ShopMediator::BuyClicked>(this);
    info->OnCloseClicked.Remove<&ShopMediator::InfoCloseClicked>(this);
    if (info->IsShown()) info->Hide();
}

void ShopMediator::DrawGoods() {
    if (ShopWindow* window = _window.Get())
        window->ShowGoods(_shopController.DailyGoods(), _shopConfig,
                          _shopController.HourPatrolGold());
}

// The videos left appear in two places, the shop window and the notification of the panel above;
// both are updated together.
void ShopMediator::RefreshAdCounter() {
    if (ShopWindow* window = _window.Get()) window->UpdateWatchedAd(_shopController.ShowedAd());
    _abovePanelMediator.UpdateShopNotification();
}

// Remove-then-add, so opening the shop again never doubles a handler.
void ShopMediator::Subscribe() {
    Unsubscribe();
    if (ShopWindow* window = _window.Get()) {
        window->OnGoodClicked.Add<&ShopMediator::GoodClicked>(this);
        window->OnAdEmeraldsButtonClicked.Add<&ShopMediator::AdEmeraldsButtonClicked>(this);
        window->OnGoldButtonClicked.Add<&ShopMediator::GoldButtonClicked>(this);
    }
    _adsManager.OnShopAdShowed.Add<&ShopMediator::ShopAdShowed>(this);
}

void ShopMediator::Unsubscribe() {
    if (ShopWindow* window = _window.Get()) {
        window->OnGoodClicked.Remove<&ShopMediator::GoodClicked>(this);
        window->OnAdEmeraldsButtonClicked.Remove<&ShopMediator::AdEmeraldsButtonClicked>(this);
        window->OnGoldButtonClicked.Remove<&ShopMediator::GoldButtonClicked>(this);
    }
    _adsManager.OnShopAdShowed.Remove<&ShopMediator::ShopAdShowed>(this);
}

void ShopMediator::BuyClicked() {
    economy::IGood* good = _shownGood;
    if (!good) return;
    // A price out of reach buys nothing: the notice says what is missing.
    if (!GoodInfoWindow::CanPay(*good)) {
        // Without a notice in the registry the refusal is silent, but the purchase is still
        // stopped.
        battle::RefusalNotice* notice = nullptr;
        if (_engineObjects.TryGetObject(notice))
            notice->Say(battle::RefusalNotice::Needed(
                _localization,
                good->CurrencyType() == economy::CurrencyType::Emeralds
                    ? "Refusal/NotEnoughEmeralds"
                    : "Refusal/NotEnoughGold",
                good->Price()));
        return;
    }
    good->Buy();
    // The tiles are redrawn before the event goes out, so listeners find the shop up to date. The
    // event comes last because a listener may close the information window, which clears
    // _shownGood.
    DrawGoods();
    OnBuyClicked.Invoke();
}

void ShopMediator::GoldButtonClicked(int hours) {
    _shopController.BuyGoldFromPatrol(hours);
}

void ShopMediator::AdEmeraldsButtonClicked() {
    // ShowedAd serves as the number of videos left: at 1 the video is started, at 0 the press does
    // nothing. The count is not touched here but in ShopAdShowed.
    if (_shopController.ShowedAd() > 0) _adsManager.ShowAds_ShopBuyEmeralds();
}

void ShopMediator::ShopAdShowed() {
    // The controller must count first, since RefreshAdCounter reads the new number from it.
    _shopController.ShopAdShowed();
    RefreshAdCounter();
}

}  // namespace meta_screens
