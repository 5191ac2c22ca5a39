#pragma once
// One entry of a state as a machine records it: enough to tick it, exit it and re-enter it
// (with the payload of that entry) without knowing its type.
#include "container/Type.h"
#include "states/IFixedUpdatable.h"
#include "states/IUpdatable.h"

namespace olm::states {

class IStateInfo : public IUpdatable, public IFixedUpdatable {
  public:
    virtual olm::quillon::Type StateType() const = 0;
    // A full transition of the owning machine to this state type.
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace olm::states
