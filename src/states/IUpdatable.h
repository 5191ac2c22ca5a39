#pragma once
// Per-frame update, forwarded by a ticked machine to its current state.
namespace olm::states {

class IUpdatable {
  public:
    virtual ~IUpdatable() = default;
    virtual void Update() = 0;
};

}  // namespace olm::states
