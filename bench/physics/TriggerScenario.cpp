/*
 * Produces the benchmark's motion from a seed and a count of frames, without any engine. The
 * volumes are a pure function of time, recomputed by AdvanceVolumes, while each monster carries a
 * position and a random stream that StepMonster moves on. Advance plays a whole frame; a caller
 * that steps monsters one by one must instead call AdvanceVolumes once and StepMonster once per
 * monster.
 */
#include "physics/TriggerScenario.h"

#include <cmath>

namespace bench {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kWalkSpeed = 2.0f;
constexpr float kReachDistance = 0.5f;
constexpr float kOrbitRadius = 2.5f;
constexpr double kOrbitTurnsPerSecond = 0.5;
constexpr double kArrowSpeed = 10.0;
constexpr double kArrowRange = 12.0;

std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, so the result lies in [0, 1) and never
// rounds up to 1.
float Uniform(std::uint64_t& state) {
    return static_cast<float>(SplitMix(state) >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace

TriggerScenario::TriggerScenario(int monsters, std::uint64_t seed)
    : _mx(static_cast<size_t>(monsters)),
      _mz(static_cast<size_t>(monsters)),
      _rng(static_cast<size_t>(monsters)),
      _vx(kVolumes),
      _vz(kVolumes) {
    for (size_t i = 0; i < _rng.size(); ++i) {
        _rng[i] = seed * 0x100000001B3ull + i;
        // Start spread over the whole walk, close to the steady state.
        float angle = static_cast<float>(kTwoPi) * Uniform(_rng[i]);
        // Even in distance, not in area: a draw of 0.5 gives 0.5 + 31.5 * 0.5 = 16.25 units.
        float radius = kReachDistance + (32.0f - kReachDistance) * Uniform(_rng[i]);
        _mx[i] = radius * std::cos(angle);
        _mz[i] = radius * std::sin(angle);
    }
    // One frame before zero, so the call below lands on time 0 and fills the first poses.
    _time = -kFrameSeconds;
    AdvanceVolumes();
}

float TriggerScenario::VolumeRadius(int v) {
    static constexpr float kRanges[4] = {2.0f, 5.0f, 10.0f, 3.0f};
    if (v < 4) return kRanges[v];
    return v < 10 ? 0.6f : 0.3f;
}

void TriggerScenario::AdvanceVolumes() {
    _time += kFrameSeconds;
    for (int v = 0; v < 4; ++v) _vx[static_cast<size_t>(v)] = _vz[static_cast<size_t>(v)] = 0.0f;
    for (int b = 0; b < 6; ++b) {
        // Six balls 60 degrees apart, one full orbit in 2 s, stored at indices 4 to 9.
        double angle = kTwoPi * (b / 6.0 + kOrbitTurnsPerSecond * _time);
        _vx[4u + b] = kOrbitRadius * static_cast<float>(std::cos(angle));
        _vz[4u + b] = kOrbitRadius * static_cast<float>(std::sin(angle));
    }
    for (int a = 0; a < 30; ++a) {
        // Staggered launches; each flight turns by the golden angle from the last.
        double travelled = kArrowSpeed * _time + kArrowRange * a / 30.0;
        // Arrow 0 at 1.5 s has travelled 15 units: flight 1, 3 units along it. Arrow a starts 0.4
        // * a units ahead.
        double flight = std::floor(travelled / kArrowRange);
        double along = travelled - flight * kArrowRange;
        double angle = kTwoPi * a / 30.0 + 2.39996323 * flight;
        _vx[10u + a] = static_cast<float>(along * std::cos(angle));
        _vz[10u + a] = static_cast<float>(along * std::sin(angle));
    }
}

void TriggerScenario::StepMonster(int i) {
    auto k = static_cast<size_t>(i);
    float x = _mx[k], z = _mz[k];
    float d = std::sqrt(x * x + z * z);
    // Respawning takes the place of this frame's step.
    if (d <= kReachDistance) {
        float angle = static_cast<float>(kTwoPi) * Uniform(_rng[k]);
        float radius = 8.0f + 24.0f * Uniform(_rng[k]);
        _mx[k] = radius * std::cos(angle);
        _mz[k] = radius * std::sin(angle);
        return;
    }
    // The share of the remaining distance walked in a frame. Here d is above 0.5, so the share
    // stays below 0.07: no division by zero and no overshoot.
    float step = kWalkSpeed * kFrameSeconds / d;
    _mx[k] = x - x * step;
    _mz[k] = z - z * step;
}

void TriggerScenario::Advance() {
    AdvanceVolumes();
    for (int i = 0; i < MonsterCount(); ++i) StepMonster(i);
}

}  // namespace bench
