#pragma once
// Fixed-step update, forwarded by a ticked machine to its current state.
namespace olm::states {

class IFixedUpdatable {
  public:
    virtual ~IFixedUpdatable() = default;
    virtual void FixedUpdate() = 0;
};

}  // namespace olm::states
