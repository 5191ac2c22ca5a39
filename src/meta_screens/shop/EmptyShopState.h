#pragma once
// The shop shows its tiles and no information window.
#include "container/Inject.h"
#include "meta_screens/shop/ShopStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class EmptyShopState final : public IShopState, public olm::states::IState {
  public:
    QUILLON_INJECT(EmptyShopState) {}

    void Enter() override {}
    void Exit() override {}
};

}  // namespace meta_screens
