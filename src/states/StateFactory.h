#pragma once
// The container-backed state factory: each state type is resolved through the container with
// its own policy (Single for every state of the game).
#include "container/Factory.h"
#include "container/Inject.h"
#include "states/IExitable.h"
#include "states/IStateFactory.h"

namespace olm::states {

class StateFactory final : public IStateFactory {
  public:
    QUILLON_INJECT(StateFactory, olm::quillon::IFactory<IExitable>& factory);

  protected:
    olm::quillon::ObjectRef ResolveState(olm::quillon::Type stateType) override;

  private:
    olm::quillon::IFactory<IExitable>& _factory;
};

}  // namespace olm::states
