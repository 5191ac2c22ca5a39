#pragma once
// The shop screen's two states: no information window, or the information of one good open.
// Not ticked; ShopMetaState enters it and disposes it on leaving.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace meta_screens {

// Marker of the shop screen's states.
class IShopState {
  public:
    virtual ~IShopState() = default;
};

class ShopStateMachine final : public olm::states::StateMachineEx<IShopState> {
  public:
    QUILLON_INJECT(ShopStateMachine, olm::states::IStateFactory& stateFactory)
        : olm::states::StateMachineEx<IShopState>(stateFactory) {}
};

}  // namespace meta_screens
