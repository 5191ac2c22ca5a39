/*
 * Steps and draws a bounded set of particles. Spawn appends, Update ages and moves each one on its
 * own clock and drops the expired, and Emit turns the survivors into quads without changing them.
 */
#include "ParticlePool.h"

#include <algorithm>

namespace frontend {

ParticlePool::ParticlePool(int capacity) : _capacity(capacity) {
    _live.reserve(static_cast<size_t>(capacity));
}

bool ParticlePool::Spawn(const Particle& particle) {
    // A life of zero or less is refused and counted too, so Emit can divide by life.
    if (Count() >= _capacity || particle.life <= 0.0f) {
        ++_refused;
        return false;
    }
    _live.push_back(particle);
    return true;
}

void ParticlePool::Update(float gameSeconds, float realSeconds) {
    for (size_t i = 0; i < _live.size();) {
        Particle& p = _live[i];
        const float dt = p.realTime ? realSeconds : gameSeconds;
        p.age += dt;
        if (p.age >= p.life) {
            // The particle moved into this slot has not been stepped yet, so i stays put; the
            // array's order is not kept.
            p = _live.back();
            _live.pop_back();
            continue;
        }
        p.velocity.y -= p.gravity * dt;
        // Clamped so a long frame stops the particle instead of reversing it; drag 2 over 0.1 s
        // leaves 0.8 of the speed.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        const engine::Vector3 step = p.velocity * dt;
        p.position += step;
        p.end += step;
        ++i;
    }
}

void ParticlePool::Emit(FxQuads& out) const {
    for (const Particle& p : _live) {
        const float k = p.age / p.life;
        const float size = p.size0 + (p.size1 - p.size0) * k;
        // Full for the first 60 % of the life, then out; in over fadeIn when asked.
        float alpha = k < 0.6f ? 1.0f : (1.0f - k) / 0.4f;
        if (p.fadeIn > 0.0f) alpha *= std::min(1.0f, p.age / p.fadeIn);
        FxPaint paint = p.paint;
        paint.color.a *= alpha;
        switch (p.kind) {
            case Particle::Kind::Sprite:
                out.Sprite(p.position, size, paint);
                break;
            case Particle::Kind::Ground:
                out.Ground(p.position, size, paint);
                break;
            case Particle::Kind::Beam:
                out.Beam(p.position, p.end, size, paint);
                break;
        }
    }
}

}  // namespace frontend
