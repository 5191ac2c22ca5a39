#pragma once
// The effects' own random source (xorshift32): scatter and flicker draw from it, so drawing
// never touches the battle's random stream and a replay plays the same battle.
#include <cstdint>

namespace frontend {

class FxRandom {
  public:
    explicit FxRandom(std::uint32_t seed = 0x9E3779B9u) : _state(seed ? seed : 1u) {}

    std::uint32_t Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

  private:
    std::uint32_t _state;
};

}  // namespace frontend
