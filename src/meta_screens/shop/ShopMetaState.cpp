/*
 * Runs the shop screen while the lobby is in this state. The mediator's events drive the shop
 * state machine: a tapped good enters GoodInfoShopState with that good, and buying or closing
 * enters EmptyShopState. Handlers are attached last on entering and removed first on leaving, so
 * neither showing nor hiding the shop can switch states through them.
 */
#include "meta_screens/shop/ShopMetaState.h"

#include "economy/shop/IGood.h"
#include "meta_screens/shop/EmptyShopState.h"
#include "meta_screens/shop/GoodInfoShopState.h"
#include "meta_screens/shop/ShopMediator.h"
#include "meta_screens/shop/ShopStateMachine.h"

namespace meta_screens {

ShopMetaState::~ShopMetaState() {
    // The handlers are bound to this object, so they must go before it does; the mediator has to
    // outlive it.
    Unsubscribe();
}

void ShopMetaState::Enter() {
    _shopMediator.Show();
    _shopStateMachine.Enter<EmptyShopState>();
    Subscribe();
}

void ShopMetaState::Exit() {
    Unsubscribe();
    _shopMediator.Hide();
    _shopStateMachine.Dispose();
}

// Remove-then-add, so entering the shop again never doubles a handler.
void ShopMetaState::Subscribe() {
    Unsubscribe();
    _shopMediator.OnGoodClicked.Add<&ShopMetaState::GoodClicked>(this);
    _shopMediator.OnBuyClicked.Add<&ShopMetaState::BackToShop>(this);
    _shopMediator.OnInfoCloseClicked.Add<&ShopMetaState::BackToShop>(this);
}

void ShopMetaState::Unsubscribe() {
    _shopMediator.OnGoodClicked.Remove<&ShopMetaState::GoodClicked>(this);
    _shopMediator.OnBuyClicked.Remove<&ShopMetaState::BackToShop>(this);
    _shopMediator.OnInfoCloseClicked.Remove<&ShopMetaState::BackToShop>(this);
}

void ShopMetaState::GoodClicked(economy::IGood& good) {
    _shopStateMachine.Enter<GoodInfoShopState, economy::IGood*>(&good);
}

void ShopMetaState::BackToShop() {
    _shopStateMachine.Enter<EmptyShopState>();
}

}  // namespace meta_screens
