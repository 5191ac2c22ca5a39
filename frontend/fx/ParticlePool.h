#pragma once
// Short-lived sparks, embers, bubbles, rings and bolt pieces in one dense array of fixed size:
// spawning past it is refused (counted), a dead particle's slot is filled by the last one, and
// nothing is allocated after construction. Each particle runs on game time (it stops while the
// battle is paused) or on real time (level-up light plays under the level-up window).
#include <vector>

#include "FxQuads.h"

namespace frontend {

struct Particle {
    engine::Vector3 position;
    engine::Vector3 velocity;  // units per second
    engine::Vector3 end;       // the far end of a beam, moving with the particle
    float life = 1.0f;         // seconds
    float age = 0.0f;
    float size0 = 0.2f, size1 = 0.2f;  // half size (radius on the ground) at birth and death
    float gravity = 0.0f;              // units per second squared, downward
    float drag = 0.0f;                 // share of the speed lost per second
    float fadeIn = 0.0f;               // seconds to full opacity
    FxPaint paint;
    enum class Kind : unsigned char { Sprite, Ground, Beam } kind = Kind::Sprite;
    bool realTime = false;
};

class ParticlePool {
  public:
    static constexpr int DefaultCapacity = 6000;

    explicit ParticlePool(int capacity = DefaultCapacity);

    // False (and counted) when the pool is full.
    bool Spawn(const Particle& particle);
    void Update(float gameSeconds, float realSeconds);
    void Emit(FxQuads& out) const;
    void Clear() { _live.clear(); }

    int Count() const { return static_cast<int>(_live.size()); }
    int Capacity() const { return _capacity; }
    int Refused() const { return _refused; }
    const std::vector<Particle>& Live() const { return _live; }

  private:
    std::vector<Particle> _live;
    int _capacity;
    int _refused = 0;
};

}  // namespace frontend
