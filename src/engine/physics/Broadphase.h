#pragma once
// Finds the overlapping, reportable pairs of one step. Small volumes go into a uniform grid on
// the ground plane (x-z), one cell per volume by its centre, and meet the volumes of the 3x3
// neighbourhood; volumes wider than half a cell go to a short "large" list and visit the grid
// cells under their bounds. Inside a cell the volumes are grouped by collision-matrix row, so
// rows that never meet (monsters with monsters) cost nothing even when thousands share a cell,
// and two rows that meet are paired from the cells of the rarer one (30 arrows among 20,000
// monsters visit 30 neighbourhoods). The grid is laid over where the small volumes were one
// step earlier; volumes beyond it are clamped into its border cells.
// Buffers are kept between steps and grow with headroom: once they fit the scene, a step
// allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderPoses.h"

namespace engine {

class Broadphase {
  public:
    // Row g has bit h set when group g reports with group h (see PhysicsWorld).
    using GroupMatrix = std::array<std::uint64_t, 64>;

    // A fixed cell edge in world units; 0 (the default) derives it each step from the volumes:
    // twice the power-of-two radius that covers nine in ten of them (as of the step before).
    void SetCellSize(float size) { _fixedCell = size > 0.0f ? size : 0.0f; }
    float CellSize() const { return _cell; }

    // Replaces `keys` with the pair key of every overlapping pair: unsorted, no duplicates.
    void FindPairs(const ColliderPoses& poses, const GroupMatrix& groups,
                   std::vector<std::uint64_t>& keys);

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
    }

  private:
    // A small volume as the grid keeps it: everything a pair test reads, side by side.
    struct Entry {
        float x, y, z, ex, ey, ez;
        std::int32_t box, owner;
        std::uint32_t slot;
        std::uint8_t group;
    };

    void PlanGrid(const ColliderPoses& p, const GroupMatrix& groups);
    void Classify(const ColliderPoses& p, const GroupMatrix& groups);
    void BuildGrid();
    void SortCellByGroup(int cell);
    void SmallPairs(const ColliderPoses& p, const GroupMatrix& groups,
                    std::vector<std::uint64_t>& keys) const;
    int RunOf(int cx, int cz, int row) const;
    void SameRowPairs(int row, const ColliderPoses& p, std::vector<std::uint64_t>& keys) const;
    void CrossRowPairs(int rare, int other, const ColliderPoses& p,
                       std::vector<std::uint64_t>& keys) const;
    void RunPairs(int runA, int runB, const ColliderPoses& p,
                  std::vector<std::uint64_t>& keys) const;
    void LargeGridPairs(const ColliderPoses& p, const GroupMatrix& groups,
                        std::vector<std::uint64_t>& keys) const;
    void LargeLargePairs(const ColliderPoses& p, const GroupMatrix& groups,
                         std::vector<std::uint64_t>& keys);

    float _fixedCell = 0.0f;
    float _cell = 1.0f;
    float _autoCell = 1.0f;
    size_t _lastPairCount = 0;

    std::vector<Entry> _small;  // small volumes in pose order, as the grid will hold them
    std::vector<std::int32_t> _large;
    std::vector<std::int32_t> _smallCell;

    // Grid over the small volumes' centres of the step before.
    bool _haveBounds = false;
    float _boundsMinX = 0.0f, _boundsMaxX = 0.0f, _boundsMinZ = 0.0f, _boundsMaxZ = 0.0f;
    float _minX = 0.0f, _minZ = 0.0f, _invCell = 1.0f;
    int _nx = 0, _nz = 0;
    std::vector<std::int32_t> _cellStart;      // per cell, first entry; one extra at the end
    std::vector<std::uint64_t> _cellGroups;    // per cell, the rows present
    std::vector<std::int32_t> _cellRunStart;   // per cell, first run; one extra at the end
    std::vector<std::int32_t> _cursor;         // per cell, next free entry while filling
    std::vector<std::int32_t> _multiRowCells;  // cells holding more than one row
    std::vector<std::int32_t> _runBegin;       // runs of one row inside a cell; one extra at end
    std::vector<std::uint8_t> _runGroup;
    std::vector<std::int32_t> _runX, _runZ;       // cell of each run
    std::array<std::int32_t, 65> _rowRunStart{};  // per row, first of its runs in _rowRuns
    std::vector<std::int32_t> _rowRuns;
    std::vector<Entry> _entries, _scratch;  // small volumes in grid order
};

}  // namespace engine
