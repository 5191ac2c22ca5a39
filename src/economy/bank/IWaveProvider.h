#pragma once
// The 1-based wave of the running battle, as the bank needs it for dropped gold; kept apart so
// the bank does not depend on the whole spawning machinery.
namespace economy {

class IWaveProvider {
  public:
    virtual ~IWaveProvider() = default;
    virtual int GetCurrentWave() const = 0;
};

}  // namespace economy
