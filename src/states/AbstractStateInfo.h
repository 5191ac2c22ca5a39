#pragma once
// The shared half of a state record: it keeps the state as exitable and, when the state has
// them, as per-frame and fixed-step updatable, so ticks cost one virtual call and no cast.
#include "states/IExitable.h"
#include "states/IStateInfo.h"

namespace olm::states {

class AbstractStateInfo : public IStateInfo {
  public:
    void Update() override;
    void FixedUpdate() override;
    void Exit() override;

  protected:
    void Initialize(IExitable& state);

  private:
    IExitable* _exitState = nullptr;
    IUpdatable* _updatable = nullptr;
    IFixedUpdatable* _fixedUpdatable = nullptr;
};

}  // namespace olm::states
