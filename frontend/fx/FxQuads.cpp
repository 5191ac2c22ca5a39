/*
 * Writes each effect as four consecutive vertices, with corners running (-1,-1), (1,-1), (1,1),
 * (-1,1) in all three shapes. SetCamera must come before a frame's sprites and beams, which take
 * their facing from it.
 */
#include "FxQuads.h"

namespace frontend {

using engine::Vector3;

FxQuads::FxQuads(int capacity) : _capacity(capacity) {
    // Four vertices a quad; as Room refuses quads past the capacity, the array does not reallocate
    // during a frame.
    _vertices.reserve(static_cast<size_t>(capacity) * 4);
}

void FxQuads::SetCamera(Vector3 right, Vector3 up, Vector3 eye) {
    _right = right;
    _up = up;
    _eye = eye;
}

bool FxQuads::Room() {
    // Asked once before the four corners, so a quad is written whole or not at all.
    if (QuadCount() < _capacity) return true;
    ++_dropped;
    return false;
}

void FxQuads::Corner(Vector3 p, float u, float v, const FxPaint& paint) {
    // The style order is shape, param, glow, whereas FxPaint lists glow before param.
    _vertices.push_back({{p.x, p.y, p.z},
                         {u, v},
                         {paint.color.r, paint.color.g, paint.color.b, paint.color.a},
                         {static_cast<float>(paint.shape), paint.param, paint.glow}});
}

void FxQuads::Sprite(Vector3 center, float halfSize, const FxPaint& paint) {
    if (!Room()) return;
    const Vector3 r = _right * halfSize, u = _up * halfSize;
    Corner(center - r - u, -1, -1, paint);
    Corner(center + r - u, 1, -1, paint);
    Corner(center + r + u, 1, 1, paint);
    Corner(center - r + u, -1, 1, paint);
}

void FxQuads::Ground(Vector3 center, float radius, const FxPaint& paint) {
    if (!Room()) return;
    const Vector3 x{radius, 0, 0}, z{0, 0, radius};
    Corner(center - x - z, -1, -1, paint);
    Corner(center + x - z, 1, -1, paint);
    Corner(center + x + z, 1, 1, paint);
    Corner(center - x + z, -1, 1, paint);
}

void FxQuads::Beam(Vector3 a, Vector3 b, float halfWidth, const FxPaint& paint) {
    const Vector3 along = b - a;
    // Perpendicular to both the beam and the line to the eye. It shrinks to zero for a beam
    // without length or one pointing at the eye, where the camera's right axis stands in.
    Vector3 side = Vector3::Cross(along, _eye - (a + b) * 0.5f);
    if (side.SqrMagnitude() < 1e-10f) side = _right;
    if (!Room()) return;
    side = side.Normalized() * halfWidth;
    Corner(a - side, -1, -1, paint);
    Corner(b - side, 1, -1, paint);
    Corner(b + side, 1, 1, paint);
    Corner(a + side, -1, 1, paint);
}

}  // namespace frontend
