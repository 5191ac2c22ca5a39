/*
 * Finds overlapping circles by going through every pair, then counts what changed since the last
 * frame. Volumes fill the first slots of parallel arrays and monsters follow, so a slot number
 * means the same object in every frame. The measured time covers copying positions, searching and
 * comparing, but not advancing the scenario.
 */
#include "physics/BruteForceTriggerRun.h"

#include <chrono>

namespace bench {

BruteForceTriggerRun::BruteForceTriggerRun(int monsters, std::uint64_t seed)
    : _scenario(monsters, seed) {
    const size_t n = static_cast<size_t>(TriggerScenario::kVolumes + monsters);
    _x.resize(n), _z.resize(n), _r.resize(n), _layer.resize(n);
    for (int v = 0; v < TriggerScenario::kVolumes; ++v) {
        _r[static_cast<size_t>(v)] = TriggerScenario::VolumeRadius(v);
        _layer[static_cast<size_t>(v)] = TriggerScenario::VolumeLayer(v);
    }
    for (size_t i = TriggerScenario::kVolumes; i < n; ++i) {
        _r[i] = TriggerScenario::kMonsterRadius;
        _layer[i] = TriggerScenario::kMonster;
    }
    _pairs.reserve(4 * n);
    _previous.reserve(4 * n);
}

void BruteForceTriggerRun::Frame() {
    const auto start = std::chrono::steady_clock::now();
    for (int v = 0; v < TriggerScenario::kVolumes; ++v) {
        _x[static_cast<size_t>(v)] = _scenario.VolumeX(v);
        _z[static_cast<size_t>(v)] = _scenario.VolumeZ(v);
    }
    for (int i = 0; i < _scenario.MonsterCount(); ++i) {
        _x[static_cast<size_t>(TriggerScenario::kVolumes + i)] = _scenario.MonsterX(i);
        _z[static_cast<size_t>(TriggerScenario::kVolumes + i)] = _scenario.MonsterZ(i);
    }
    // Bit b of meets[a] tells whether layers a and b meet, which leaves the pair loop one shift
    // and one test.
    unsigned meets[32] = {};
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (TriggerScenario::LayersMeet(a, b)) meets[a] |= 1u << b;

    // Pairs come out in (i, j) order, so they are sorted for the diff below.
    _pairs.clear();
    const size_t n = _x.size();
    for (size_t i = 0; i < n; ++i) {
        const unsigned row = meets[_layer[i]];
        const float x = _x[i], z = _z[i], r = _r[i];
        for (size_t j = i + 1; j < n; ++j) {
            if (!((row >> _layer[j]) & 1u)) continue;
            float dx = _x[j] - x, dz = _z[j] - z, rr = r + _r[j];
            // The lower slot goes into the high half, so numeric order is (i, j) order. Circles
            // that just touch count as overlapping.
            if (dx * dx + dz * dz <= rr * rr) _pairs.push_back((std::uint64_t{i} << 32) | j);
        }
    }
    // Merges two ascending lists: with 3, 7 before and 7, 9 now, 3 is an exit, 7 advances both
    // sides and 9 is an enter.
    size_t a = 0, b = 0;
    while (a < _previous.size() || b < _pairs.size()) {
        if (b == _pairs.size() || (a < _previous.size() && _previous[a] < _pairs[b])) {
            ++_counts.exits, ++a;
        } else if (a == _previous.size() || _pairs[b] < _previous[a]) {
            ++_counts.enters, ++b;
        } else {
            ++a, ++b;
        }
    }
    // Keeps this frame's pairs for the next comparison and recycles the older buffer.
    _previous.swap(_pairs);
    _stepMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    _scenario.Advance();
}

}  // namespace bench
