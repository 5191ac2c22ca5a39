/*
 * Turns off-screen points into markers on an inset screen border, keeping the nearest one per
 * direction sector. Begin empties the slots, Offer fills them in any order, and Count lists the
 * used slots in _order and caches the number until the next Begin or Offer.
 */
#include "EdgeMarkers.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void EdgeMarkers::Begin(engine::Vector2 size, engine::Vector2 centre, float inset) {
    for (Slot& slot : _slots) slot.used = false;
    _count = -1;
    _size = size;
    _centre = centre;
    _inset = inset;
}

void EdgeMarkers::Offer(engine::Vector3 p, float distance, float reach) {
    // Written negated so that a NaN distance is turned away too.
    if (!(distance < reach)) return;
    float dx = p.x - _centre.x, dy = p.y - _centre.y;
    // Behind the camera the projection mirrors: turn the direction back.
    if (p.z <= 0) {
        dx = -dx;
        dy = -dy;
    } else if (p.x >= 0 && p.y >= 0 && p.x < _size.x && p.y < _size.y) {
        return;  // on screen: it shows itself
    }
    if (dx == 0 && dy == 0) return;
    const float angle = std::atan2(dy, dx);
    constexpr float Turn = 6.2831853f;
    // An angle of exactly half a turn would give Sectors itself; the remainder wraps it to 0.
    const int sector =
        static_cast<int>(std::floor((angle + Turn * 0.5f) / Turn * Sectors)) % Sectors;
    Slot& slot = _slots[static_cast<size_t>(sector)];
    if (slot.used && slot.distance <= distance) return;
    // Where the ray from the hero's point meets the inset rectangle.
    const float left = _inset, right = _size.x - _inset, bottom = _inset, top = _size.y - _inset;
    // The smallest t belongs to the side met first.
    float t = 1e9f;
    if (dx > 0) t = std::min(t, (right - _centre.x) / dx);
    if (dx < 0) t = std::min(t, (left - _centre.x) / dx);
    if (dy > 0) t = std::min(t, (top - _centre.y) / dy);
    if (dy < 0) t = std::min(t, (bottom - _centre.y) / dy);
    t = std::max(0.0f, t);
    slot.used = true;
    slot.distance = distance;
    // The last value fades with distance: 5 of a reach of 20 gives 0.75.
    slot.marker = {{_centre.x + dx * t, _centre.y + dy * t}, angle, 1.0f - distance / reach};
    _count = -1;
}

int EdgeMarkers::Count() const {
    if (_count >= 0) return _count;
    int n = 0;
    for (int i = 0; i < Sectors; ++i)
        if (_slots[static_cast<size_t>(i)].used) _order[static_cast<size_t>(n++)] = i;
    _count = n;
    return n;
}

const EdgeMarker& EdgeMarkers::Get(int index) const {
    // Refreshes _order first; index must be below Count().
    Count();
    return _slots[static_cast<size_t>(_order[static_cast<size_t>(index)])].marker;
}

}  // namespace frontend
