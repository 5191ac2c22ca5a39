/*
 * Shows the good passed on entry; a null good opens nothing, and Exit asks for the hide either
 * way.
 */
#include "meta_screens/shop/GoodInfoShopState.h"

#include "meta_screens/shop/ShopMediator.h"

namespace meta_screens {

void GoodInfoShopState::Enter(economy::IGood* good) {
    if (good) _shopMediator.ShowGoodInfo(*good);
}

void GoodInfoShopState::Exit() {
    _shopMediator.HideGoodInfo();
}

}  // namespace meta_screens
