/*
 * Builds the shared bursts out of pool particles and decides how many to emit. Sparks and Rate
 * both scale by Budget, so scattered particles thin out as the pool fills, while Shockwave and
 * Flash spawn their single particle regardless. Rate depends on the clock having been set for the
 * frame.
 */
#include "FxKit.h"

#include <algorithm>
#include <cmath>

namespace frontend {

using engine::Color;
using engine::Vector3;

float FxKit::Budget() const {
    // At 60 % full the share is 1, at 80 % it is 0.2 / 0.4 = 0.5, and a full pool gives 0.
    const float used = static_cast<float>(_pool.Count()) / static_cast<float>(_pool.Capacity());
    return used < 0.6f ? 1.0f : std::max(0.0f, (1.0f - used) / 0.4f);
}

void FxKit::Sparks(Vector3 at, int count, float speed, Color color, float life, float size,
                   float gravity, bool realTime) {
    // Rounded up, so even a burst of one survives until the pool is full; 8 sparks at half budget
    // become 4.
    const int n = static_cast<int>(std::ceil(static_cast<float>(count) * Budget()));
    for (int i = 0; i < n; ++i) {
        const float angle = _random.Range(0.0f, 6.2831853f);
        const float up = _random.Range(0.3f, 1.0f);
        const float s = speed * _random.Range(0.5f, 1.0f);
        Particle p;
        p.position = at;
        p.velocity = {std::cos(angle) * s, up * s * 1.2f, std::sin(angle) * s};
        p.life = life * _random.Range(0.7f, 1.0f);
        p.size0 = size;
        p.size1 = size * 0.3f;
        p.gravity = gravity;
        p.drag = 1.5f;
        p.paint = {FxShape::Dot, color, 1.0f};
        p.realTime = realTime;
        _pool.Spawn(p);
    }
}

void FxKit::Shockwave(Vector3 at, float r0, float r1, float life, Color color, float thickness,
                      bool realTime) {
    Particle p;
    p.kind = Particle::Kind::Ground;
    // Lifted a little so that the ring does not lie in the plane of the ground.
    p.position = {at.x, at.y + 0.06f, at.z};
    p.life = life;
    p.size0 = r0;
    p.size1 = r1;
    p.paint = {FxShape::Ring, color, 0.8f, thickness};
    p.realTime = realTime;
    _pool.Spawn(p);
}

void FxKit::Flash(Vector3 at, float size, float life, Color color, bool realTime) {
    Particle p;
    p.position = at;
    p.life = life;
    p.size0 = size * 0.6f;
    p.size1 = size;
    p.paint = {FxShape::Dot, color, 1.0f};
    p.realTime = realTime;
    _pool.Spawn(p);
}

int FxKit::Rate(float perSecond, bool realTime) {
    const float expected = perSecond * (realTime ? _clock.realDt : _clock.dt) * Budget();
    int n = static_cast<int>(expected);
    // The fraction becomes a chance: 2.5 expected gives 2 or 3 with equal odds, so low rates still
    // emit at high frame rates. A step of 0 gives none.
    if (_random.Unit() < expected - static_cast<float>(n)) ++n;
    return n;
}

Vector3 FxKit::InDisc(Vector3 center, float radius) {
    const float angle = _random.Range(0.0f, 6.2831853f);
    // The square root spreads points evenly by area: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the disc.
    const float r = radius * std::sqrt(_random.Unit());
    return {center.x + std::cos(angle) * r, center.y, center.z + std::sin(angle) * r};
}

}  // namespace frontend
