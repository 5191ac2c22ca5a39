#pragma once
// The heartbeat contracts: the container calls every object it built or was given that
// implements one of these, in registration order.
namespace olm::quillon {

class ITickable {
  public:
    virtual ~ITickable() = default;
    // Once per engine frame.
    virtual void Tick() = 0;
};

class IFixedTickable {
  public:
    virtual ~IFixedTickable() = default;
    // Once per fixed physics step.
    virtual void FixedTick() = 0;
};

class ILateTickable {
  public:
    virtual ~ILateTickable() = default;
    // Once per engine frame, after all per-frame work.
    virtual void LateTick() = 0;
};

class IDisposable {
  public:
    virtual ~IDisposable() = default;
    // At container teardown, in reverse order of registration.
    virtual void Dispose() = 0;
};

}  // namespace olm::quillon
