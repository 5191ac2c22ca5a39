#pragma once
// Collects low-poly geometry for the renderer's one vertex and index buffer: raw vertices and
// triangles, or unit primitives placed (sized, turned, moved) and tinted, so that a creature is
// one mesh of many parts. A tint of weight 0 takes the instance's colour, 1 keeps its own
// (eyes, teeth), between shades it (darker limbs).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace frontend {

struct MeshVertex {
    float p[3];
    float n[3];
    float tint[4];  // rgb, weight
};

// Counts in indices and vertices; the GL side turns them into bytes.
struct MeshSpan {
    int indexCount = 0;
    std::size_t firstIndex = 0;
    int baseVertex = 0;
};

class MeshBuilder {
  public:
    struct Place {
        engine::Vector3 at;
        engine::Vector3 size = engine::Vector3::One();
        engine::Quaternion turn = engine::Quaternion::Identity();
        engine::Color tint{0, 0, 0, 0};
    };

    // Starts a mesh: its indices count from its own first vertex.
    void Begin();
    MeshSpan End() const;

    void SetTint(engine::Color tint) { _tint = tint; }
    std::uint16_t Add(float x, float y, float z, float nx, float ny, float nz);
    void Tri(std::uint16_t a, std::uint16_t b, std::uint16_t c);
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d);

    // Unit primitives spanning -0.5..0.5, placed. Flat faces on the box, smooth elsewhere.
    // Each triangle winds outward (its cross product points out), so back faces can be culled.
    void Box(const Place& place);
    // Cheaper stand-ins for small parts: a box of 8 shared corners (rounded light), and an
    // octahedron of 6 (eyes).
    void Block(const Place& place);
    void Octahedron(const Place& place);
    void Ellipsoid(const Place& place, int rings = 4, int segments = 7);
    // Bottom radius 0.5, top radius `top` (0: a cone pointing up +y), no caps below.
    void Frustum(const Place& place, float top, int segments = 6);

    // The lowest and highest point added since Begin, on each axis.
    engine::Vector3 Min() const { return _min; }
    engine::Vector3 Max() const { return _max; }

    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint16_t>& Indices() const { return _indices; }

  private:
    std::uint16_t AddPlaced(const Place& place, engine::Vector3 p, engine::Vector3 n);

    std::vector<MeshVertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::size_t _base = 0, _firstIndex = 0;
    engine::Color _tint{0, 0, 0, 0};
    engine::Vector3 _min, _max;
};

}  // namespace frontend
