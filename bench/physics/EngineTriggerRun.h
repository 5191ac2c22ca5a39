#pragma once
// The scenario played by our engine: every volume a GameObject with a SphereCollider, moved by
// its own component's Update, contacts found by the PhysicsWorld inside Engine::RunFrame.
#include <cstdint>

#include "engine/core/Engine.h"
#include "physics/TriggerCounts.h"
#include "physics/TriggerScenario.h"

namespace bench {

class EngineTriggerRun {
  public:
    EngineTriggerRun(int monsters, std::uint64_t seed);
    void Frame() { _engine.RunFrame(TriggerScenario::kFrameSeconds); }
    const TriggerCounts& Counts() const { return _counts; }
    // The last frame's PhysicsWorld::Step, timed from the end of the fixed-update pass to
    // the first Update (nothing else runs in between).
    double LastStepMs() const { return _stepMs; }

  private:
    TriggerScenario _scenario;
    double _stepStart = 0.0, _stepMs = 0.0;
    TriggerCounts _counts;  // before the engine: teardown exits still count into it
    engine::Engine _engine;
};

}  // namespace bench
