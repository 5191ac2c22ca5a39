#pragma once
// A state entered with a payload, which the machine keeps so that Back() can re-enter with it.
#include "states/IExitable.h"

namespace olm::states {

template <class TPayload>
class IPayloadedState : public virtual IExitable {
  public:
    virtual void Enter(TPayload payload) = 0;
};

}  // namespace olm::states
