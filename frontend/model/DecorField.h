#pragma once
// Scenery for a battle field that brings none of its own: grass tufts streamed in chunks
// around the camera and sparse trees, placed by hashing the chunk and cell coordinates, so the
// same spot always shows the same plants.
#include "InstanceBatches.h"
#include "ViewFrustum.h"

namespace frontend {

class DecorField {
  public:
    static constexpr float ChunkSize = 12.0f;  // world units; grass streams per chunk
    static constexpr float CellSize = 2.0f;    // one tuft at most per cell
    static constexpr float TreeCellSize = 9.0f;

    // Adds the plants within `radius` of `center` on the ground at the centre's height;
    // returns how many. With `view`, only those the camera may see.
    static int Fill(engine::Vector3 center, float radius, InstanceBatches& out,
                    const ViewFrustum* view = nullptr);
    // Grass alone over the square of `halfSize` round `middle`, only where it lies within
    // `radius` of `center`; returns the tufts added.
    static int FillGrass(engine::Vector3 middle, float halfSize, engine::Vector3 center,
                         float radius, InstanceBatches& out, const ViewFrustum* view = nullptr);
    // 0..1, stable per integer cell and salt.
    static float CellNoise(int x, int z, int salt);
};

}  // namespace frontend
