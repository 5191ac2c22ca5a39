#pragma once
// The game clock's frame time, read from the engine's scaled delta.
#include "core/IDeltaTimeSource.h"
#include "engine/core/Time.h"

namespace flow {

class EngineDeltaTime final : public core::IDeltaTimeSource {
  public:
    explicit EngineDeltaTime(const engine::Time& time) : _time(time) {}
    float DeltaTime() const override { return _time.DeltaTime(); }

  private:
    const engine::Time& _time;
};

}  // namespace flow
