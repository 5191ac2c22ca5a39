#pragma once
// The information window of one good is open over the shop, from entry to exit.
#include "container/Inject.h"
#include "meta_screens/shop/ShopStateMachine.h"
#include "states/IPayloadedState.h"

namespace economy {
class IGood;
}

namespace meta_screens {

class ShopMediator;

class GoodInfoShopState final : public IShopState,
                                public olm::states::IPayloadedState<economy::IGood*> {
  public:
    QUILLON_INJECT(GoodInfoShopState, ShopMediator& shopMediator) : _shopMediator(shopMediator) {}

    void Enter(economy::IGood* good) override;
    void Exit() override;

  private:
    ShopMediator& _shopMediator;
};

}  // namespace meta_screens
