#pragma once
// The game clock: every-frame, per-second and per-minute events counted from scaled frame time.
// Pausing it freezes every game-seconds clock that hangs on it at once.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "core/IDeltaTimeSource.h"
#include "engine/event/Event.h"

namespace core {

class GlobalTimer : public olm::quillon::ITickable {
  public:
    QUILLON_INJECT(GlobalTimer, IDeltaTimeSource& deltaTimeSource);

    engine::Event<> OnEveryTick;   // every counted frame
    engine::Event<> OnSecondTick;  // once per counted second
    engine::Event<> OnMinuteTick;  // once per 60 counted seconds

    bool IsPaused() const { return _isPaused; }
    void Pause() { _isPaused = true; }
    void Unpause() { _isPaused = false; }

    void Tick() override;

  private:
    IDeltaTimeSource& _deltaTimeSource;
    float _second = 0.0f;           // seconds toward the next second tick
    float _secondsInMinute = 0.0f;  // seconds toward the next minute tick
    bool _isPaused = false;
};

}  // namespace core
