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

    // The seconds counted toward the next second and minute tick: a replayed battle starts
    // its clock where the recorded one stood.
    struct Phase {
        float second = 0.0f;
        float secondsInMinute = 0.0f;
    };
    Phase GetPhase() const { return {_second, _secondsInMinute}; }
    void SetPhase(Phase phase) {
        _second = phase.second;
        _secondsInMinute = phase.secondsInMinute;
    }

  private:
    IDeltaTimeSource& _deltaTimeSource;
    float _second = 0.0f;           // seconds toward the next second tick
    float _secondsInMinute = 0.0f;  // seconds toward the next minute tick
    bool _isPaused = false;
};

}  // namespace core
