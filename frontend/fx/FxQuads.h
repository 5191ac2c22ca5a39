#pragma once
// The effects of one frame as textured-free quads in one vertex array: camera-facing sprites,
// flat marks on the ground and beams between two points. The fragment shader cuts each quad
// to its shape (soft dot, ring, disc, beam, star, warning mark), so every effect draws in a
// single call. Fixed capacity, reserved once; quads past it are counted and left out.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace frontend {

enum class FxShape : std::uint8_t { Dot, Ring, Disc, Beam, Star, Mark };

// 48 bytes; the renderer's vertex layout reads it.
struct FxVertex {
    float position[3];
    float uv[2];     // -1..1 across the quad
    float color[4];  // straight alpha
    float style[3];  // shape, shape parameter, glow (0 blended, 1 added light)
};

// How a quad looks: shape, colour and how much it adds light rather than covers.
struct FxPaint {
    FxShape shape = FxShape::Dot;
    engine::Color color;
    float glow = 1.0f;
    float param = 0.0f;  // ring thickness, disc softness or a mark's fill (0..1)
};

class FxQuads {
  public:
    static constexpr int DefaultCapacity = 16384;

    explicit FxQuads(int capacity = DefaultCapacity);

    void Clear() {
        _vertices.clear();
        _dropped = 0;
    }
    // The camera's right and up axes for the sprites of this frame, and its position for beams.
    void SetCamera(engine::Vector3 right, engine::Vector3 up, engine::Vector3 eye);

    void Sprite(engine::Vector3 center, float halfSize, const FxPaint& paint);
    // Flat on the ground plane at `center.y`, `radius` from the centre to the quad's side.
    void Ground(engine::Vector3 center, float radius, const FxPaint& paint);
    // From `a` to `b`, `halfWidth` either side, turned to face the camera.
    void Beam(engine::Vector3 a, engine::Vector3 b, float halfWidth, const FxPaint& paint);

    const std::vector<FxVertex>& Vertices() const { return _vertices; }
    int QuadCount() const { return static_cast<int>(_vertices.size() / 4); }
    int Capacity() const { return _capacity; }
    int Dropped() const { return _dropped; }

  private:
    bool Room();
    void Corner(engine::Vector3 p, float u, float v, const FxPaint& paint);

    std::vector<FxVertex> _vertices;
    int _capacity;
    int _dropped = 0;
    engine::Vector3 _right{1, 0, 0}, _up{0, 1, 0}, _eye{0, 10, -10};
};

}  // namespace frontend
