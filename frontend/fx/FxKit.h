#pragma once
// What every effect watcher draws with in a frame: the particle pool, the frame's quads, the
// effects' own random source and the clocks, with the few shapes of burst they share.
#include "FxQuads.h"
#include "FxRandom.h"
#include "ParticlePool.h"

namespace frontend {

inline constexpr float FxTau = 6.2831853f;

struct FxClock {
    float time = 0.0f;     // game seconds since the battle view began
    float dt = 0.0f;       // game seconds of this frame (0 while paused)
    float realDt = 0.0f;   // real seconds of this frame
    engine::Vector3 hero;  // the hero's feet, or the view's centre without one
    bool hasHero = false;
};

class FxKit {
  public:
    FxKit(ParticlePool& pool, FxQuads& quads) : _pool(pool), _quads(quads) {}

    ParticlePool& Pool() { return _pool; }
    FxQuads& Quads() { return _quads; }
    FxRandom& Random() { return _random; }
    FxClock& Clock() { return _clock; }
    const FxClock& Clock() const { return _clock; }

    // Sparks flung out of `at`, falling; fewer when the pool is filling up.
    void Sparks(engine::Vector3 at, int count, float speed, engine::Color color, float life,
                float size, float gravity = 9.0f, bool realTime = false);
    // A flat ring on the ground spreading from r0 to r1 over `life` seconds.
    void Shockwave(engine::Vector3 at, float r0, float r1, float life, engine::Color color,
                   float thickness = 0.12f, bool realTime = false);
    // A bright sprite that swells and fades.
    void Flash(engine::Vector3 at, float size, float life, engine::Color color,
               bool realTime = false);
    // Emitting `perSecond` on average, how many to emit this frame (frame-rate independent).
    int Rate(float perSecond, bool realTime = false);
    // A random point within `radius` of `center` on the ground plane.
    engine::Vector3 InDisc(engine::Vector3 center, float radius);

  private:
    // Share of a requested burst kept: all of it until the pool is 60 % full, then less.
    float Budget() const;

    ParticlePool& _pool;
    FxQuads& _quads;
    FxRandom _random;
    FxClock _clock;
};

}  // namespace frontend
