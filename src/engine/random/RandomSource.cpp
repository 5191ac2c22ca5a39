#include "engine/random/RandomSource.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// SplitMix64 spreads a seed over the state; its outputs are never all zero in practice, and
// InitState guards against it anyway.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool IsZero(const RandomState& state) {
    return std::all_of(state.words.begin(), state.words.end(),
                       [](std::uint32_t w) { return w == 0; });
}

}  // namespace

void RandomSource::InitState(std::uint64_t seed) {
    for (std::size_t i = 0; i < _state.words.size(); i += 2) {
        const std::uint64_t bits = SplitMix64(seed);
        _state.words[i] = static_cast<std::uint32_t>(bits);
        _state.words[i + 1] = static_cast<std::uint32_t>(bits >> 32);
    }
    if (IsZero(_state)) _state.words[0] = 1;
}

bool RandomSource::SetState(const RandomState& state) {
    if (IsZero(state)) {
        Log::Error(
            "RandomSource.SetState: an all-zero state is invalid; the current state is kept");
        return false;
    }
    _state = state;
    return true;
}

std::uint32_t RandomSource::NextUInt() {
    auto& s = _state.words;
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Width in unsigned arithmetic, which cannot overflow: at most 2^32 - 1.
    const std::uint32_t span =
        static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(min);
    // Lemire's multiply-and-reject: unbiased, and almost never draws twice.
    std::uint64_t product = std::uint64_t{NextUInt()} * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = std::uint64_t{NextUInt()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    const auto offset = static_cast<std::uint32_t>(product >> 32);
    return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

float RandomSource::Range(float min, float max) {
    // In double, so max - min cannot overflow; the clamp absorbs the last rounding.
    const double t = Value();
    const double value = double{min} + (double{max} - double{min}) * t;
    const float lo = std::min(min, max);
    const float hi = std::max(min, max);
    return std::clamp(static_cast<float>(value), lo, hi);
}

float RandomSource::Value() {
    constexpr double steps = 16777215.0;  // 2^24 - 1: both 0 and 1 are reachable exactly
    return static_cast<float>(static_cast<double>(NextUInt() >> 8) / steps);
}

Vector2 RandomSource::InsideUnitCircle() {
    for (;;) {
        // Separate statements: argument evaluation order differs between compilers.
        const float x = SignedValue();
        const float y = SignedValue();
        const Vector2 p(x, y);
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vector3 RandomSource::InsideUnitSphere() {
    for (;;) {
        const float x = SignedValue();
        const float y = SignedValue();
        const float z = SignedValue();
        const Vector3 p(x, y, z);
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 RandomSource::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        // Near the centre the direction is all rounding noise.
        const float sqr = p.SqrMagnitude();
        if (sqr >= 1e-4f) return p / std::sqrt(sqr);
    }
}

}  // namespace engine
