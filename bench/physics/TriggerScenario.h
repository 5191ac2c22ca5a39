#pragma once
// The benchmark's battle, as plain numbers that every variant replays identically: N monsters
// walking at 2 units/s toward a hero at the origin and respawning 8-32 units out when they
// reach it, and on the hero three range spheres (2, 5, 10), an aura (3), six orbiting balls
// (0.6 at 2.5 units) and 30 arrows (0.3) flying outward and restarting after 12 units.
// Everything lies on the ground (y = 0), so a 2D engine sees the same overlaps.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

class TriggerScenario {
  public:
    enum Layer : int { kMonster = 8, kHero = 9, kProjectile = 10 };
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr float kMonsterRadius = 0.4f;
    static constexpr int kVolumes = 40;  // hero-side volumes: ranges, aura, balls, arrows

    TriggerScenario(int monsters, std::uint64_t seed);

    int MonsterCount() const { return static_cast<int>(_mx.size()); }
    float MonsterX(int i) const { return _mx[static_cast<size_t>(i)]; }
    float MonsterZ(int i) const { return _mz[static_cast<size_t>(i)]; }

    float VolumeX(int v) const { return _vx[static_cast<size_t>(v)]; }
    float VolumeZ(int v) const { return _vz[static_cast<size_t>(v)]; }
    static float VolumeRadius(int v);
    static Layer VolumeLayer(int v) { return v < 4 ? kHero : kProjectile; }
    static bool VolumeMoves(int v) { return v >= 4; }

    // Whether two layers report, the same matrix for every variant.
    static bool LayersMeet(int a, int b) { return a != b && (a == kMonster || b == kMonster); }

    // One frame: the hero-side volumes move to the next frame's pose, then each monster.
    void AdvanceVolumes();
    void StepMonster(int i);
    void Advance();

  private:
    double _time = 0.0;
    std::vector<float> _mx, _mz;
    std::vector<std::uint64_t> _rng;  // one stream per monster, so update order is free
    std::vector<float> _vx, _vz;
};

}  // namespace bench
