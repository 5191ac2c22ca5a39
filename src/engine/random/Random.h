#pragma once
// The engine-wide random source, as static calls. It starts from a clock-derived seed; the
// headless driver and tests call InitState for repeatable runs, and GetState/SetState replay a
// battle. Main thread only. Draws allocate nothing.
#include <cstdint>

#include "engine/random/RandomSource.h"

namespace engine {

class Random {
  public:
    static void InitState(std::uint64_t seed) { Source().InitState(seed); }
    static RandomState GetState() { return Source().GetState(); }
    static bool SetState(const RandomState& state) { return Source().SetState(state); }

    // See RandomSource for the ranges and edge cases.
    static int Range(int min, int maxExclusive) { return Source().Range(min, maxExclusive); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
    static Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Source().OnUnitSphere(); }

    static RandomSource& Source();
};

}  // namespace engine
