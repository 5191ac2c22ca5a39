#pragma once
// What every state has: the way out. A virtual base, so a state that can be entered both with
// and without a payload still has one Exit().
namespace olm::states {

class IExitable {
  public:
    virtual ~IExitable() = default;
    virtual void Exit() = 0;
};

}  // namespace olm::states
