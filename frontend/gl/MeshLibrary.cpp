/*
 * Generates the vertex and index data for the simple shapes and the monster bodies and packs it
 * into shared buffers. The functions at the top append vertices and triangles to a MeshBuilder;
 * Create runs them one after another, notes each shape's range, then uploads the result and sets
 * up a single vertex array. A draw binds that array, calls SetInstanceOffset to choose the first
 * instance and uses the range from Get. Normals needn't be unit length, as the instanced shader
 * normalizes them.
 */
#include "gl/MeshLibrary.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/CreatureMeshes.h"
#include "model/InstanceBatches.h"
#include "model/MeshBuilder.h"

namespace frontend {
namespace {

constexpr float Tau = 6.28318531f;

// Lays a grid of 7 rows by 11 columns over the sphere. The last column repeats the position of the
// first, so the quads can close the seam without wrapping an index.
void Sphere(MeshBuilder& b) {
    constexpr int Rings = 6, Segments = 10;
    for (int r = 0; r <= Rings; ++r) {
        const float v = static_cast<float>(r) / Rings * 3.14159265f;
        for (int s = 0; s <= Segments; ++s) {
            const float u = static_cast<float>(s) / Segments * Tau;
            const float x = std::sin(v) * std::cos(u), y = std::cos(v),
                        z = std::sin(v) * std::sin(u);
            b.Add(x * 0.5f, y * 0.5f, z * 0.5f, x, y, z);
        }
    }
    for (int r = 0; r < Rings; ++r)
        for (int s = 0; s < Segments; ++s) {
            // Row r starts at vertex r * 11, and c is the vertex straight below a: for r = 1, s =
            // 2 that is a = 13 and c = 24. These numbers count from 0, so the grid has to be the
            // first thing added after Begin.
            const auto a = static_cast<std::uint16_t>(r * (Segments + 1) + s);
            const auto c = static_cast<std::uint16_t>(a + Segments + 1);
            b.Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(c + 1), c);
        }
}

void Cube(MeshBuilder& b) {
    const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& f : n) {
        // Two axes spanning the face.
        const float u[3] = {f[1] != 0 || f[2] != 0 ? 1.0f : 0.0f, f[0] != 0 ? 1.0f : 0.0f, 0.0f};
        // v is the cross product of the normal and u. For the +x face u is (0, 1, 0) and v is (0,
        // 0, 1), so the first corner lands on (0.5, -0.5, -0.5).
        float v[3] = {f[1] * u[2] - f[2] * u[1], f[2] * u[0] - f[0] * u[2],
                      f[0] * u[1] - f[1] * u[0]};
        std::uint16_t idx[4];
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; ++k) {
            const float a = corners[k][0] * 0.5f, c = corners[k][1] * 0.5f;
            idx[k] = b.Add(f[0] * 0.5f + u[0] * a + v[0] * c, f[1] * 0.5f + u[1] * a + v[1] * c,
                           f[2] * 0.5f + u[2] * a + v[2] * c, f[0], f[1], f[2]);
        }
        b.Quad(idx[0], idx[1], idx[2], idx[3]);
    }
}

// A tube or cone from y = -0.5 (radius r0) to y = 0.5 (radius r1), with caps.
void Lathe(MeshBuilder& b, float r0, float r1, int segments) {
    // The height is 1, so the radius lost over it equals the normal's rise: a cone from 0.5 to 0
    // gets (c, 0.5, sn), at right angles to its side, and a cylinder gets a level normal.
    const float slope = (r0 - r1);  // normal tilt for the cone
    for (int s = 0; s <= segments; ++s) {
        const float u = static_cast<float>(s) / static_cast<float>(segments) * Tau;
        const float c = std::cos(u), sn = std::sin(u);
        b.Add(c * r0, -0.5f, sn * r0, c, slope, sn);
        b.Add(c * r1, 0.5f, sn * r1, c, slope, sn);
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<std::uint16_t>(s * 2);
        b.Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 3),
               static_cast<std::uint16_t>(a + 2));
    }
    for (int cap = 0; cap < 2; ++cap) {
        const float y = cap == 0 ? -0.5f : 0.5f, r = cap == 0 ? r0 : r1,
                    ny = cap == 0 ? -1.0f : 1.0f;
        if (r <= 0.0f) continue;
        // The cap repeats the rim positions because it needs a vertical normal. Its indices start
        // from the returned centre, since the side's vertices come before it.
        const std::uint16_t centre = b.Add(0, y, 0, 0, ny, 0);
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments) * Tau;
            b.Add(std::cos(u) * r, y, std::sin(u) * r, 0, ny, 0);
        }
        for (int s = 0; s < segments; ++s)
            b.Tri(centre, static_cast<std::uint16_t>(centre + 1 + s),
                  static_cast<std::uint16_t>(centre + 2 + s));
    }
}

void Diamond(MeshBuilder& b) {
    const float tip[2][3] = {{0, 0.5f, 0}, {0, -0.5f, 0}};
    const float ring[4][3] = {{0.5f, 0, 0}, {0, 0, 0.5f}, {-0.5f, 0, 0}, {0, 0, -0.5f}};
    for (const auto& t : tip)
        for (int k = 0; k < 4; ++k) {
            const float* a = ring[k];
            const float* c = ring[(k + 1) % 4];
            // The sum of the three corners: tip (0, 0.5, 0) with ring points on +x and +z gives
            // (0.5, 0.5, 0.5), perpendicular to that face.
            const float nx = (a[0] + c[0] + t[0]), ny = t[1], nz = (a[2] + c[2] + t[2]);
            const std::uint16_t i0 = b.Add(t[0], t[1], t[2], nx, ny, nz);
            const std::uint16_t i1 = b.Add(a[0], a[1], a[2], nx, ny, nz);
            const std::uint16_t i2 = b.Add(c[0], c[1], c[2], nx, ny, nz);
            b.Tri(i0, i1, i2);
        }
}

void Disc(MeshBuilder& b) {
    constexpr int Segments = 16;
    const std::uint16_t centre = b.Add(0, 0, 0, 0, 1, 0);
    for (int s = 0; s <= Segments; ++s) {
        const float u = static_cast<float>(s) / Segments * Tau;
        b.Add(std::cos(u) * 0.5f, 0, std::sin(u) * 0.5f, 0, 1, 0);
    }
    for (int s = 0; s < Segments; ++s)
        b.Tri(centre, static_cast<std::uint16_t>(centre + 1 + s),
              static_cast<std::uint16_t>(centre + 2 + s));
}

// A short tube: outer wall, inner wall and the top rim, 0.1 high.
void Ring(MeshBuilder& b) {
    constexpr int Segments = 28;
    constexpr float Outer = 0.5f, Inner = 0.44f, H = 0.05f;
    for (int s = 0; s <= Segments; ++s) {
        const float u = static_cast<float>(s) / Segments * Tau;
        const float c = std::cos(u), sn = std::sin(u);
        b.Add(c * Outer, -H, sn * Outer, c, 0, sn);
        b.Add(c * Outer, H, sn * Outer, c, 0, sn);
        b.Add(c * Inner, -H, sn * Inner, -c, 0, -sn);
        b.Add(c * Inner, H, sn * Inner, -c, 0, -sn);
        b.Add(c * Outer, H, sn * Outer, 0, 1, 0);
        b.Add(c * Inner, H, sn * Inner, 0, 1, 0);
    }
    for (int s = 0; s < Segments; ++s) {
        // Six vertices a column: a and a + 1 are the outer wall, a + 2 and a + 3 the inner wall, a
        // + 4 and a + 5 the rim, which repeats the top positions to have its own upward normal.
        const auto a = static_cast<std::uint16_t>(s * 6), n = static_cast<std::uint16_t>(a + 6);
        b.Quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(n + 1), n);
        b.Quad(static_cast<std::uint16_t>(a + 2), static_cast<std::uint16_t>(n + 2),
               static_cast<std::uint16_t>(n + 3), static_cast<std::uint16_t>(a + 3));
        b.Quad(static_cast<std::uint16_t>(a + 4), static_cast<std::uint16_t>(n + 4),
               static_cast<std::uint16_t>(n + 5), static_cast<std::uint16_t>(a + 5));
    }
}

}  // namespace

MeshLibrary::~MeshLibrary() {
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vertices) glDeleteBuffers(1, &_vertices);
    if (_indices) glDeleteBuffers(1, &_indices);
}

void MeshLibrary::Create(GLuint instanceBuffer) {
    MeshBuilder b;
    auto make = [&](Shape shape, auto&& build) {
        b.Begin();
        build();
        const MeshSpan span = b.End();
        // The offset is stored in bytes, as the draw call wants it: a firstIndex of 360 becomes
        // 720. Indices stay relative to the shape, and baseVertex shifts them at draw time.
        _ranges[static_cast<size_t>(shape)] = {
            static_cast<GLsizei>(span.indexCount),
            static_cast<GLsizeiptr>(span.firstIndex * sizeof(std::uint16_t)),
            static_cast<GLint>(span.baseVertex)};
    };
    make(Shape::Sphere, [&] { Sphere(b); });
    make(Shape::Cube, [&] { Cube(b); });
    make(Shape::Cylinder, [&] { Lathe(b, 0.5f, 0.5f, 10); });
    make(Shape::Cone, [&] { Lathe(b, 0.5f, 0.0f, 10); });
    make(Shape::Diamond, [&] { Diamond(b); });
    make(Shape::Disc, [&] { Disc(b); });
    make(Shape::Ring, [&] { Ring(b); });
    make(Shape::Plane, [&] {
        // C++ leaves the order of these Add calls open, but each returns its own vertex's index,
        // so the corners come out right either way.
        b.Quad(b.Add(-0.5f, 0, -0.5f, 0, 1, 0), b.Add(0.5f, 0, -0.5f, 0, 1, 0),
               b.Add(0.5f, 0, 0.5f, 0, 1, 0), b.Add(-0.5f, 0, 0.5f, 0, 1, 0));
    });
    for (int t = 0; t < battle::MonsterTypeCount; ++t) {
        const auto type = static_cast<battle::MonsterType>(t);
        make(CreatureShape(type), [&] { CreatureMeshes::Build(type, b); });
    }

    _instances = instanceBuffer;
    glGenVertexArrays(1, &_vao);
    // Bound before the buffers and attributes because it records the attribute pointers and the
    // element buffer.
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    const auto& vertices = b.Vertices();
    const auto& indices = b.Indices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, n)));
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, tint)));
    glGenBuffers(1, &_indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    for (GLuint a = 2; a < 6; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    SetInstanceOffset(0);
    glBindVertexArray(0);
}

// An attribute pointer captures the buffer bound when it is set, so a buffer given to
// SetInstanceBuffer takes effect only at the next call here. The mesh vertex array must be bound,
// as it holds these pointers.
void MeshLibrary::SetInstanceOffset(GLsizeiptr firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // With 64-byte instances, firstInstance = 100 puts attributes 2 to 5 at bytes 6400, 6416, 6432
    // and 6448.
    const GLsizeiptr base = firstInstance * static_cast<GLsizeiptr>(sizeof(Instance));
    for (GLuint a = 0; a < 4; ++a)
        glVertexAttribPointer(
            2 + a, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<const void*>(base + static_cast<GLsizeiptr>(a) * 16));
}

}  // namespace frontend
