/*
 * Scatters grass and trees by hashing integer cell coordinates, so nothing is stored and a plant
 * stays put while the camera moves. Fill walks grass chunks and then tree cells around a centre;
 * FillGrass walks single grass cells over a bounded square. Both use salts 1 to 5 for the same
 * grass choices, so they agree on every tuft's x, z, size and shade, and running both over the
 * same ground would add its tufts twice.
 */
#include "DecorField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace frontend {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

// Rounds down below zero too: -0.5 gives -1, where a plain cast would give 0 and merge the cells
// on both sides of the origin.
int Floor(float v) {
    return static_cast<int>(std::floor(v));
}

void Tuft(Vector3 p, float size, float shade, InstanceBatches& out) {
    const Color g{0.22f * shade, 0.55f * shade, 0.2f * shade, 1.0f};
    const Quaternion q = Quaternion::Identity();
    // Shapes are placed by their centre, so each is raised by half its height (0.18 of 0.36) to
    // stand on p.
    out.Add(Shape::Cone, p + Vector3{0, 0.18f * size, 0}, q, Vector3{0.16f, 0.36f, 0.16f} * size,
            g);
    out.Add(Shape::Cone, p + Vector3{0.12f * size, 0.13f * size, 0.05f}, q,
            Vector3{0.12f, 0.26f, 0.12f} * size, {g.r * 1.15f, g.g * 1.1f, g.b, 1.0f});
}

void Tree(Vector3 p, float size, InstanceBatches& out) {
    const Quaternion q = Quaternion::Identity();
    out.Add(Shape::Cylinder, p + Vector3{0, 0.7f * size, 0}, q, Vector3{0.35f, 1.4f, 0.35f} * size,
            {0.42f, 0.28f, 0.15f, 1});
    // At size 1 the lower crown spans y 1.0 to 2.8 and the upper 2.1 to 3.5, so they overlap each
    // other and the trunk's top at 1.4.
    out.Add(Shape::Cone, p + Vector3{0, 1.9f * size, 0}, q, Vector3{1.9f, 1.8f, 1.9f} * size,
            {0.12f, 0.42f, 0.19f, 1});
    out.Add(Shape::Cone, p + Vector3{0, 2.8f * size, 0}, q, Vector3{1.4f, 1.4f, 1.4f} * size,
            {0.17f, 0.53f, 0.23f, 1});
    // The shadow is lifted slightly so that it does not flicker against the ground at the same
    // height.
    out.Add(Shape::Disc, {p.x, p.y + 0.02f, p.z}, q, {2.2f * size, 1, 2.2f * size},
            {0, 0, 0, 0.25f});
}

}  // namespace

float DecorField::CellNoise(int x, int z, int salt) {
    // Unsigned arithmetic makes negative cells and overflow wrap in a defined way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                      static_cast<std::uint32_t>(z) * 19349663u ^
                      static_cast<std::uint32_t>(salt) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // 24 bits fit a float exactly; both 0 and 1 can come out.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

int DecorField::Fill(Vector3 center, float radius, InstanceBatches& out, const ViewFrustum* view) {
    int count = 0;
    const float r2 = radius * radius;
    // Grass: whole chunks near the centre, so tufts appear a chunk at a time at the edge.
    const int c0x = Floor((center.x - radius) / ChunkSize),
              c1x = Floor((center.x + radius) / ChunkSize);
    const int c0z = Floor((center.z - radius) / ChunkSize),
              c1z = Floor((center.z + radius) / ChunkSize);
    // 12 / 2 gives 6 cells a side. ChunkSize must stay a whole multiple of CellSize, or the cell
    // numbers of neighbouring chunks no longer meet in world space.
    const int cellsPerChunk = static_cast<int>(ChunkSize / CellSize);
    for (int cz = c0z; cz <= c1z; ++cz) {
        for (int cx = c0x; cx <= c1x; ++cx) {
            const float mx = (static_cast<float>(cx) + 0.5f) * ChunkSize - center.x;
            const float mz = (static_cast<float>(cz) + 0.5f) * ChunkSize - center.z;
            // Tests the chunk's middle, not its tufts. With radius 30 round the origin, the chunk
            // centred at (18, 6) is kept whole and the one at (30, 6) is dropped whole.
            if (mx * mx + mz * mz > r2) continue;
            for (int j = 0; j < cellsPerChunk; ++j) {
                for (int i = 0; i < cellsPerChunk; ++i) {
                    const int x = cx * cellsPerChunk + i, z = cz * cellsPerChunk + j;
                    if (CellNoise(x, z, 1) > 0.45f) continue;
                    const Vector3 p{(static_cast<float>(x) + CellNoise(x, z, 2)) * CellSize,
                                    center.y,
                                    (static_cast<float>(z) + CellNoise(x, z, 3)) * CellSize};
                    if (view && !view->Sees(p, 0.5f)) continue;
                    Tuft(p, 0.8f + CellNoise(x, z, 4) * 0.8f, 0.85f + CellNoise(x, z, 5) * 0.3f,
                         out);
                    ++count;
                }
            }
        }
    }
    // Trees: sparse, never right at the start point.
    const int t0x = Floor((center.x - radius) / TreeCellSize),
              t1x = Floor((center.x + radius) / TreeCellSize);
    const int t0z = Floor((center.z - radius) / TreeCellSize),
              t1z = Floor((center.z + radius) / TreeCellSize);
    for (int z = t0z; z <= t1z; ++z) {
        for (int x = t0x; x <= t1x; ++x) {
            if (CellNoise(x, z, 7) > 0.22f) continue;
            // Keeping to the middle 0.2 to 0.8 of the cell holds trees of neighbouring cells at
            // least 0.4 * 9 = 3.6 units apart.
            const Vector3 p{
                (static_cast<float>(x) + 0.2f + 0.6f * CellNoise(x, z, 8)) * TreeCellSize, center.y,
                (static_cast<float>(z) + 0.2f + 0.6f * CellNoise(x, z, 9)) * TreeCellSize};
            const float dx = p.x - center.x, dz = p.z - center.z;
            if (dx * dx + dz * dz > r2) continue;
            if (view && !view->Sees(p + Vector3{0, 2.0f, 0}, 3.5f)) continue;
            Tree(p, 1.0f + CellNoise(x, z, 10), out);
            ++count;
        }
    }
    return count;
}

int DecorField::FillGrass(Vector3 middle, float halfSize, Vector3 center, float radius,
                          InstanceBatches& out, const ViewFrustum* view) {
    int count = 0;
    const float r2 = radius * radius;
    // Cuts the square down to the box round the circle. Where they lie well apart the first cell
    // passes the last, the loops do not run and the result is 0.
    const int x0 = Floor((std::max(middle.x - halfSize, center.x - radius)) / CellSize);
    const int x1 = Floor((std::min(middle.x + halfSize, center.x + radius)) / CellSize);
    const int z0 = Floor((std::max(middle.z - halfSize, center.z - radius)) / CellSize);
    const int z1 = Floor((std::min(middle.z + halfSize, center.z + radius)) / CellSize);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            if (CellNoise(x, z, 1) > 0.45f) continue;
            const Vector3 p{(static_cast<float>(x) + CellNoise(x, z, 2)) * CellSize, middle.y,
                            (static_cast<float>(z) + CellNoise(x, z, 3)) * CellSize};
            const float dx = p.x - center.x, dz = p.z - center.z;
            if (dx * dx + dz * dz > r2) continue;
            if (view && !view->Sees(p, 0.5f)) continue;
            Tuft(p, 0.8f + CellNoise(x, z, 4) * 0.8f, 0.85f + CellNoise(x, z, 5) * 0.3f, out);
            ++count;
        }
    }
    return count;
}

}  // namespace frontend
