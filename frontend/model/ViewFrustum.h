#pragma once
// The six planes of a camera's view volume, from its column-major view-projection matrix, to
// leave out what the camera cannot see before it costs vertex work (done on the main thread
// by Mesa's software renderer, so a crowd off screen would cost as much as one on it).
#include <array>
#include <cmath>

#include "engine/math/Vector3.h"

namespace frontend {

class ViewFrustum {
  public:
    // Sees everything until set.
    ViewFrustum() = default;
    explicit ViewFrustum(const float (&m)[16]) {
        // Row i of the matrix is (m[i], m[4 + i], m[8 + i], m[12 + i]).
        auto row = [&](int i) { return Plane{m[i], m[4 + i], m[8 + i], m[12 + i]}; };
        const Plane r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        _planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
        for (Plane& p : _planes) {
            const float l = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
            if (l > 0) p = {p.a / l, p.b / l, p.c / l, p.d / l};
        }
        _set = true;
    }

    // True when any part of the sphere may show.
    bool Sees(engine::Vector3 center, float radius) const {
        if (!_set) return true;
        for (const Plane& p : _planes)
            if (p.a * center.x + p.b * center.y + p.c * center.z + p.d < -radius) return false;
        return true;
    }

  private:
    struct Plane {
        float a = 0, b = 0, c = 0, d = 0;
        Plane operator+(const Plane& o) const { return {a + o.a, b + o.b, c + o.c, d + o.d}; }
        Plane operator-(const Plane& o) const { return {a - o.a, b - o.b, c - o.c, d - o.d}; }
    };
    std::array<Plane, 6> _planes{};
    bool _set = false;
};

}  // namespace frontend
