#pragma once
// The scenario with every pair of volumes tested every frame: the floor any broadphase must
// beat, and an independent count of the events.
#include <cstdint>
#include <vector>

#include "physics/TriggerCounts.h"
#include "physics/TriggerScenario.h"

namespace bench {

class BruteForceTriggerRun {
  public:
    BruteForceTriggerRun(int monsters, std::uint64_t seed);
    void Frame();
    const TriggerCounts& Counts() const { return _counts; }
    // The last frame's pair search and diff, without the scenario's move.
    double LastStepMs() const { return _stepMs; }

  private:
    double _stepMs = 0.0;
    TriggerScenario _scenario;
    TriggerCounts _counts;
    std::vector<float> _x, _z, _r;
    std::vector<int> _layer;
    std::vector<std::uint64_t> _pairs, _previous;
};

}  // namespace bench
