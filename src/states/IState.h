#pragma once
// A state entered without a payload.
#include "states/IExitable.h"

namespace olm::states {

class IState : public virtual IExitable {
  public:
    virtual void Enter() = 0;
};

}  // namespace olm::states
