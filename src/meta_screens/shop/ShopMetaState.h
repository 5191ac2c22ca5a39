#pragma once
// The lobby shows the shop: a tile tap opens the good's information through the shop machine;
// closing it or buying the good returns to the bare shop. Leaving hides the shop and idles the
// machine.
#include "container/Inject.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "states/IState.h"

namespace economy {
class IGood;
}

namespace meta_screens {

class ShopMediator;
class ShopStateMachine;

class ShopMetaState final : public IMetaState, public olm::states::IState {
  public:
    QUILLON_INJECT(ShopMetaState, ShopMediator& shopMediator, ShopStateMachine& shopStateMachine)
        : _shopMediator(shopMediator), _shopStateMachine(shopStateMachine) {}
    ~ShopMetaState() override;
    ShopMetaState(const ShopMetaState&) = delete;
    ShopMetaState& operator=(const ShopMetaState&) = delete;

    void Enter() override;
    void Exit() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void GoodClicked(economy::IGood& good);
    void BackToShop();

    ShopMediator& _shopMediator;
    ShopStateMachine& _shopStateMachine;
};

}  // namespace meta_screens
