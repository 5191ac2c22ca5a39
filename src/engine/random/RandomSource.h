#pragma once
// A seedable pseudo-random source (xoshiro128**, 128 bits of state). Every draw is plain integer
// and float arithmetic, so a seed gives the same numbers with any compiler and standard library.
#include <array>
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The whole generator state; saving it and setting it back replays the same draws.
struct RandomState {
    std::array<std::uint32_t, 4> words{};
    bool operator==(const RandomState&) const = default;
};

class RandomSource {
  public:
    explicit RandomSource(std::uint64_t seed = 0) { InitState(seed); }

    // Any seed, zero included, gives a valid state.
    void InitState(std::uint64_t seed);
    RandomState GetState() const { return _state; }
    // An all-zero state would draw zeros forever: it is refused with an error, keeping the
    // current state, and false is returned.
    bool SetState(const RandomState& state);

    // Uniform over all 32-bit values.
    std::uint32_t NextUInt();
    // Uniform in [min, maxExclusive). An empty or reversed range (maxExclusive <= min) returns
    // min without drawing. The full int range is fine.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends reachable; min == max gives min, min > max gives
    // [max, min]. Always one draw.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends reachable (a grid of 2^24 steps).
    float Value();
    // Uniform over the disc and the ball of radius 1 (magnitude <= 1), and over the unit sphere's
    // surface. Rejection sampling: they take a varying number of draws (about 2.5, 5.7 and 5.7
    // on average).
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

  private:
    float SignedValue() { return Value() * 2.0f - 1.0f; }

    RandomState _state;
};

}  // namespace engine
