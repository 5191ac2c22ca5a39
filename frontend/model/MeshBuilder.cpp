/*
 * Lays out meshes one after another in a shared vertex buffer and a shared index buffer. Begin
 * marks where a mesh starts and resets its bounds, the shape calls append to it, and End measures
 * what was added since that mark, so it has to come before the next Begin. The primitives work in
 * unit space and send their corners through AddPlaced, which applies the Place and hands the
 * result to Add. Add returns an index counted from the mesh's first vertex, and Tri and Quad store
 * such indices as given.
 */
#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace frontend {
namespace {

using engine::Vector3;

constexpr float FullTurn = 6.28318531f;

}  // namespace

void MeshBuilder::Begin() {
    _base = _vertices.size();
    _firstIndex = _indices.size();
    // The bounds start inverted, so the first point sets both; a mesh with no points keeps them
    // inverted.
    _min = Vector3{1e9f, 1e9f, 1e9f};
    _max = Vector3{-1e9f, -1e9f, -1e9f};
}

// If the buffers held 40 vertices and 126 indices at Begin and one Box followed (24 vertices, 36
// indices), this gives 36 indices starting at 126, with base vertex 40.
MeshSpan MeshBuilder::End() const {
    return {static_cast<int>(_indices.size() - _firstIndex), _firstIndex, static_cast<int>(_base)};
}

std::uint16_t MeshBuilder::Add(float x, float y, float z, float nx, float ny, float nz) {
    const float l = std::sqrt(nx * nx + ny * ny + nz * nz);
    // A zero normal stays zero instead of dividing by zero; others are brought to length 1, so
    // callers need not normalise.
    const float s = l > 0 ? 1.0f / l : 0.0f;
    _vertices.push_back(
        {{x, y, z}, {nx * s, ny * s, nz * s}, {_tint.r, _tint.g, _tint.b, _tint.a}});
    _min = {std::min(_min.x, x), std::min(_min.y, y), std::min(_min.z, z)};
    _max = {std::max(_max.x, x), std::max(_max.y, y), std::max(_max.z, z)};
    // Counted from the mesh's start, so the 16-bit range limits one mesh to 65536 vertices, not
    // the whole buffer.
    return static_cast<std::uint16_t>(_vertices.size() - 1 - _base);
}

void MeshBuilder::Tri(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

// The corners must follow the outline in order, because the split runs along a-c.
void MeshBuilder::Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    Tri(a, b, c);
    Tri(a, c, d);
}

// The 1e-4 floor keeps the normal finite for a part flattened to size 0.
std::uint16_t MeshBuilder::AddPlaced(const Place& place, Vector3 p, Vector3 n) {
    const Vector3 world = place.at + place.turn * Vector3::Scale(p, place.size);
    // Normals go by the inverse scale, so a squashed sphere still lights as one.
    const Vector3 bent = place.turn * Vector3{n.x / std::max(place.size.x, 1e-4f),
                                              n.y / std::max(place.size.y, 1e-4f),
                                              n.z / std::max(place.size.z, 1e-4f)};
    // Add takes its tint from the member, so the part's is swapped in and the SetTint colour
    // restored afterwards.
    const engine::Color keep = _tint;
    _tint = place.tint;
    const std::uint16_t i = Add(world.x, world.y, world.z, bent.x, bent.y, bent.z);
    _tint = keep;
    return i;
}

void MeshBuilder::Box(const Place& place) {
    const Vector3 faces[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vector3& f : faces) {
        // Two axes spanning the face, wound outward.
        const Vector3 u = std::fabs(f.y) > 0.5f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
        // With v = f x u, u x v gives f again, so corners taken in u, v order wind outward on all
        // six faces.
        const Vector3 v = Vector3::Cross(f, u);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        std::uint16_t idx[4];
        for (int k = 0; k < 4; ++k)
            idx[k] = AddPlaced(
                place, f * 0.5f + u * (corners[k][0] * 0.5f) + v * (corners[k][1] * 0.5f), f);
        Quad(idx[0], idx[1], idx[2], idx[3]);
    }
}

void MeshBuilder::Block(const Place& place) {
    std::uint16_t c[8];
    for (int i = 0; i < 8; ++i) {
        const Vector3 p{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        // The corner's own position serves as its normal, pointing diagonally out, which lets
        // three faces share it.
        c[i] = AddPlaced(place, p, p);
    }
    // Bits 0, 1 and 2 of a corner number select +x, +y and +z, so 0, 2, 3, 1 is the -z face.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) Quad(c[f[0]], c[f[1]], c[f[2]], c[f[3]]);
}

void MeshBuilder::Octahedron(const Place& place) {
    const Vector3 tips[6] = {{0.5f, 0, 0},  {-0.5f, 0, 0}, {0, 0.5f, 0},
                             {0, -0.5f, 0}, {0, 0, 0.5f},  {0, 0, -0.5f}};
    std::uint16_t c[6];
    for (int i = 0; i < 6; ++i) c[i] = AddPlaced(place, tips[i], tips[i]);
    // Negative tips sit at the odd slots, so the parity of x + y + z counts them: 1 + 2 + 4 = 7
    // has one.
    for (int x : {0, 1})
        for (int y : {2, 3})
            for (int z : {4, 5}) {
                // An odd number of negative tips mirrors the octant: wind it the other way.
                if ((x + y + z) % 2 == 1)
                    Tri(c[x], c[z], c[y]);
                else
                    Tri(c[x], c[y], c[z]);
            }
}

void MeshBuilder::Ellipsoid(const Place& place, int rings, int segments) {
    std::uint16_t first = 0;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings) * 3.14159265f;
        // The seam column is stored twice (s = 0 and s = segments), so the index arithmetic below
        // never wraps round.
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments) * FullTurn;
            const Vector3 n{std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u)};
            const std::uint16_t i = AddPlaced(place, n * 0.5f, n);
            if (r == 0 && s == 0) first = i;
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // c lies one ring below a: with 7 segments a row holds 8 vertices, so r = 1, s = 2
            // gives first + 10 and first + 18.
            const auto a = static_cast<std::uint16_t>(first + r * (segments + 1) + s);
            const auto c = static_cast<std::uint16_t>(a + segments + 1);
            // The rings at the poles are one point: a triangle each, not a quad.
            if (r == 0)
                Tri(a, static_cast<std::uint16_t>(c + 1), c);
            else if (r == rings - 1)
                Tri(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(c + 1));
            else
                Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(c + 1), c);
        }
}

void MeshBuilder::Frustum(const Place& place, float top, int segments) {
    // The side runs inward by 0.5 - top over a height of 1, so its normal rises by that much: 0
    // for a cylinder, 0.5 for a cone.
    const float slope = 0.5f - top;
    std::uint16_t first = 0;
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments) * FullTurn;
        const float c = std::cos(u), sn = std::sin(u);
        const std::uint16_t i = AddPlaced(place, {c * 0.5f, -0.5f, sn * 0.5f}, {c, slope, sn});
        AddPlaced(place, {c * top, 0.5f, sn * top}, {c, slope, sn});
        if (s == 0) first = i;
    }
    for (int s = 0; s < segments; ++s) {
        // Bottom and top vertices alternate, so a and a + 2 are on the bottom ring, a + 1 and a +
        // 3 above them.
        const auto a = static_cast<std::uint16_t>(first + s * 2);
        if (top <= 0.0f)  // a cone's top ring is its tip
            Tri(a, static_cast<std::uint16_t>(a + 3), static_cast<std::uint16_t>(a + 2));
        else
            Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 3),
                 static_cast<std::uint16_t>(a + 2));
    }
    if (top <= 0.0f) return;
    const std::uint16_t centre = AddPlaced(place, {0, 0.5f, 0}, {0, 1, 0});
    for (int s = 0; s < segments; ++s) {
        const float u0 = static_cast<float>(s) / static_cast<float>(segments) * FullTurn;
        const float u1 = static_cast<float>(s + 1) / static_cast<float>(segments) * FullTurn;
        // The cap has its own rim vertices because its normals point straight up. The two calls
        // may run in either order; each passes on its own index, so the winding holds.
        Tri(centre, AddPlaced(place, {std::cos(u1) * top, 0.5f, std::sin(u1) * top}, {0, 1, 0}),
            AddPlaced(place, {std::cos(u0) * top, 0.5f, std::sin(u0) * top}, {0, 1, 0}));
    }
}

}  // namespace frontend
