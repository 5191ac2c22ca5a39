#pragma once
// Arrows at the screen's edge toward the monsters closing in from off screen, so the crowd
// shows before it arrives even with a camera close enough to read each monster. One arrow a
// direction sector (the nearest monster in it), in a fixed array: nothing is allocated.
#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace frontend {

struct EdgeMarker {
    engine::Vector2 at;   // screen pixels, y up, on the inset edge
    float angle = 0;      // radians, from the hero's point on screen toward the monster
    float closeness = 0;  // 1 at the screen's edge, 0 at the farthest distance shown
};

class EdgeMarkers {
  public:
    static constexpr int Sectors = 24;

    // A new frame over a screen of `size` pixels with arrows `inset` pixels in from the edge;
    // `centre` is the hero's point on screen.
    void Begin(engine::Vector2 size, engine::Vector2 centre, float inset);
    // A monster's projected point (pixels, y up, z > 0 in front of the camera) and its world
    // distance from the hero; shown when off screen and nearer than `reach`.
    void Offer(engine::Vector3 screenPoint, float distance, float reach);

    int Count() const;
    // The arrows of the filled sectors, in sector order; `index` below Count().
    const EdgeMarker& Get(int index) const;

  private:
    struct Slot {
        EdgeMarker marker;
        float distance = 0;
        bool used = false;
    };
    std::array<Slot, Sectors> _slots{};
    mutable std::array<int, Sectors> _order{};
    mutable int _count = -1;
    engine::Vector2 _size, _centre;
    float _inset = 0;
};

}  // namespace frontend
