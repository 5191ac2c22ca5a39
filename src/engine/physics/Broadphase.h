#pragma once
// Finds the overlapping, reportable pairs of one step. Small volumes go into a uniform grid on
// the ground plane (x-z), one cell per volume by its centre, and meet the volumes of the 3x3
// neighbourhood; volumes wider than half a cell go to a short "large" list and visit the grid
// cells under their bounds. Inside a cell the volumes are grouped by collision-matrix row, so
// rows that never meet (monsters with monsters) cost nothing even when thousands share a cell,
// and two rows that meet are paired from the cells of the rarer one (30 arrows among 20,000
// monsters visit 30 neighbourhoods). The grid is laid over where the small volumes were one
// step earlier; volumes beyond it are clamped into its border cells.
// A crowd (thousands of volumes of one row that never meets itself, such as monsters) stays out
// of the grid: the grid is built over everything else, and each crowd volume looks up its 3x3
// neighbourhood there and tests the few large volumes its row meets. Placing 100,000 crowd
// volumes in cells cost most of a step; looking them up costs a few loads each. Only crowd
// volumes inside the reach of what the crowd met one step earlier (its ground box, widened) are
// kept; when what it meets now has moved beyond that reach, the crowd is read again. The row
// taken as the crowd is chosen from the step before; the pairs found do not depend on it.
// The caller's pose reader
// runs inside the first pass, so each volume is read, bounded and put in its cell in one go
// (at 100,000 volumes a separate copy of the poses cost as much as the grid itself).
// Buffers are kept between steps and grow with headroom: once they fit the scene, a step
// allocates nothing.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/ColliderPoses.h"
#include "engine/physics/StepVector.h"

namespace engine {

class Broadphase {
  public:
    // Row g has bit h set when group g reports with group h (see PhysicsWorld).
    using GroupMatrix = std::array<std::uint64_t, 64>;

    // A fixed cell edge in world units; 0 (the default) derives it each step from the volumes:
    // twice the power-of-two radius that covers nine in ten of them (as of the step before).
    void SetCellSize(float size) { _fixedCell = size > 0.0f ? size : 0.0f; }
    float CellSize() const { return _cell; }

    // Room for a step of `volumes` volumes, the grid they plan included, so steps within it
    // never grow a buffer.
    void Reserve(int volumes);

    // Replaces `keys` with the pair key of every overlapping pair of the `count` volumes:
    // unsorted, no duplicates. `read(i, volume, boxes)` fills volume i, appending its box
    // shape to `boxes` when it is a box; it is called once per volume, in index order.
    template <class Read>
    void FindPairs(int count, const GroupMatrix& groups, Read&& read,
                   std::vector<std::uint64_t>& keys);

    static std::uint64_t Key(std::uint32_t a, std::uint32_t b) {
        return a < b ? (std::uint64_t{a} << 32) | b : (std::uint64_t{b} << 32) | a;
    }

  private:
    using Entry = Volume;
    static constexpr int kMinExponent = -8;
    static constexpr int kMaxExponent = 24;
    static constexpr std::size_t kBins = kMaxExponent - kMinExponent + 1;

    void BeginStep(int count, std::vector<std::uint64_t>& keys);
    void BoundStaging(const GroupMatrix& groups);
    void PlanGrid(std::size_t volumes);
    template <class Read>
    void Classify(int count, const GroupMatrix& groups, Read& read);
    void FinishClassify(int smalls, int larges, float minX, float maxX, float minZ, float maxZ);
    void BuildGrid();
    void SortCellByGroup(int cell);
    void SmallPairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys) const;
    int RunOf(int cx, int cz, int row) const;
    void SameRowPairs(int row, std::vector<std::uint64_t>& keys) const;
    void CrossRowPairs(int rare, int other, std::vector<std::uint64_t>& keys) const;
    void RunPairs(int runA, int runB, std::vector<std::uint64_t>& keys) const;
    void Meet(const Volume& a, const Volume& b, std::vector<std::uint64_t>& keys) const;
    void LargeGridPairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys) const;
    void LargeLargePairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys);
    bool CrowdPairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys);
    template <class Read>
    void RereadCrowd(int count, Read& read);
    void ChooseCrowd(const GroupMatrix& groups);

    // Smallest e with 2^e >= v, clamped to the histogram's range; read off the float's bits.
    static int CeilExponent(float v) {
        if (!(v > 0.00390625f)) return kMinExponent;  // 2^-8, and NaN
        auto bits = std::bit_cast<std::uint32_t>(v);
        int e = static_cast<int>((bits >> 23) & 0xFF) - 127;
        if (bits & 0x7FFFFF) ++e;  // not an exact power of two
        return e < kMaxExponent ? e : kMaxExponent;
    }

    float _fixedCell = 0.0f;
    float _cell = 1.0f;
    float _autoCell = 1.0f;
    size_t _lastPairCount = 0;

    StepVector<Entry> _small;  // small volumes in read order, as the grid will hold them
    StepVector<Volume> _large;
    StepVector<Volume> _crowd;       // small volumes of the crowd row, in read order
    StepVector<Volume> _crowdLarge;  // large volumes that meet the crowd row
    int _crowdRow = -1;              // -1: no crowd, every small volume goes in the grid
    // Ground box around what the crowd met last step, widened by kCrowdMargin; empty when
    // min > max. Crowd volumes clear of it are not kept.
    float _reachMinX = 1.0f, _reachMaxX = -1.0f, _reachMinZ = 1.0f, _reachMaxZ = -1.0f;
    std::array<std::int32_t, 64> _smallsByRow{};
    bool _crowdSeen = false;  // any crowd volume this step, kept or not
    StepVector<std::int32_t> _smallCell;
    StepVector<Volume> _staging;  // every volume, when there is no earlier step to bound by
    std::vector<BoxShape> _boxes;
    std::array<std::array<int, kBins>, 4> _histograms{};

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
    StepVector<std::int32_t> _runBegin;        // runs of one row inside a cell; one extra at end
    StepVector<std::uint8_t> _runGroup;
    StepVector<std::int32_t> _runX, _runZ;        // cell of each run
    std::array<std::int32_t, 65> _rowRunStart{};  // per row, first of its runs in _rowRuns
    StepVector<std::int32_t> _rowRuns;
    StepVector<Entry> _entries, _scratch;  // small volumes in grid order
};

template <class Read>
void Broadphase::FindPairs(int count, const GroupMatrix& groups, Read&& read,
                           std::vector<std::uint64_t>& keys) {
    BeginStep(count, keys);
    // The matrix may have changed since the crowd was chosen.
    if (_crowdRow >= 0 && (groups[static_cast<std::size_t>(_crowdRow)] >> _crowdRow & 1u))
        _crowdRow = -1;
    if (_haveBounds) {
        PlanGrid(_small.size());
        Classify(count, groups, read);
    } else {
        // Nothing to lay the grid over yet: read everything once to bound it first.
        _staging.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) read(i, _staging[static_cast<std::size_t>(i)], _boxes);
        BoundStaging(groups);
        PlanGrid(static_cast<std::size_t>(count));
        auto copy = [this](int i, Volume& v, std::vector<BoxShape>&) {
            v = _staging[static_cast<std::size_t>(i)];
        };
        Classify(count, groups, copy);
    }
    BuildGrid();
    SmallPairs(groups, keys);
    LargeGridPairs(groups, keys);
    LargeLargePairs(groups, keys);
    if (!CrowdPairs(groups, keys)) {
        RereadCrowd(count, read);
        CrowdPairs(groups, keys);
    }
    ChooseCrowd(groups);
    _lastPairCount = keys.size();
}

// Splits the volumes that can report into small and large, drops the small ones into their
// cells (counted, not yet placed), bounds them for the next step's grid, and counts radii for
// the next step's automatic cell size.
template <class Read>
void Broadphase::Classify(int n, const GroupMatrix& groups, Read& read) {
    // Sized for the worst case and written through raw pointers: this loop runs over every
    // collider, and vector bookkeeping would be reloaded after each store.
    _small.resize(static_cast<std::size_t>(n));
    _smallCell.resize(static_cast<std::size_t>(n));
    _large.resize(static_cast<std::size_t>(n));
    _crowd.resize(static_cast<std::size_t>(n));
    Entry* small = _small.data();
    Volume* large = _large.data();
    Volume* crowd = _crowd.data();
    std::int32_t* smallsByRow = _smallsByRow.data();
    const int crowdRow = _crowdRow;
    const float reachMinX = _reachMinX, reachMaxX = _reachMaxX;
    const float reachMinZ = _reachMinZ, reachMaxZ = _reachMaxZ;
    int crowds = 0;
    bool anyCrowd = false;
    float crowdMinX = 0.0f, crowdMaxX = 0.0f, crowdMinZ = 0.0f, crowdMaxZ = 0.0f;
    std::int32_t* smallCell = _smallCell.data();
    std::int32_t* cellCount = _cellStart.data() + 1;
    std::uint64_t* cellRows = _cellGroups.data();
    // Four interleaved histograms: volumes mostly share a radius, and one counter bumped by
    // every volume would chain each increment on the store before it.
    auto& histograms = _histograms;
    int smalls = 0, larges = 0;
    const float half = 0.5f * _cell, invCell = _invCell, originX = _minX, originZ = _minZ;
    const float lastX = static_cast<float>(_nx - 1), lastZ = static_cast<float>(_nz - 1);
    const int nx = _nx;
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    Volume v;
    for (int i = 0; i < n; ++i) {
        read(i, v, _boxes);
        if (!groups[v.group]) continue;
        const float x = v.x, y = v.y, z = v.z, ex = v.ex, ey = v.ey, ez = v.ez;
        // Broken poses (NaN or infinite position or size) pair with nothing: v - v is 0 for
        // every finite v and NaN otherwise.
        if ((x - x) + (y - y) + (z - z) + (ex - ex) + (ey - ey) + (ez - ez) != 0.0f) continue;
        const float radius = ex > ez ? ex : ez;
        ++histograms[static_cast<std::size_t>(i) & 3u]
                    [static_cast<std::size_t>(CeilExponent(radius) - kMinExponent)];
        if (radius > half) {
            large[larges++] = v;
            continue;
        }
        ++smallsByRow[v.group];
        if (v.group == crowdRow) {
            if (!anyCrowd) {
                crowdMinX = crowdMaxX = x, crowdMinZ = crowdMaxZ = z;
            } else {
                crowdMinX = x < crowdMinX ? x : crowdMinX,
                crowdMaxX = x > crowdMaxX ? x : crowdMaxX;
                crowdMinZ = z < crowdMinZ ? z : crowdMinZ,
                crowdMaxZ = z > crowdMaxZ ? z : crowdMaxZ;
            }
            anyCrowd = true;
            if (x + ex >= reachMinX && x - ex <= reachMaxX && z + ez >= reachMinZ &&
                z - ez <= reachMaxZ)
                crowd[crowds++] = v;
            continue;
        }
        if (smalls == 0) {
            minX = maxX = x, minZ = maxZ = z;
        } else {
            minX = x < minX ? x : minX, maxX = x > maxX ? x : maxX;
            minZ = z < minZ ? z : minZ, maxZ = z > maxZ ? z : maxZ;
        }
        // Clamped as floats first: far-off positions must not overflow the conversion.
        float fx = (x - originX) * invCell, fz = (z - originZ) * invCell;
        fx = fx < 0.0f ? 0.0f : (fx > lastX ? lastX : fx);
        fz = fz < 0.0f ? 0.0f : (fz > lastZ ? lastZ : fz);
        const int c = static_cast<int>(fz) * nx + static_cast<int>(fx);
        small[smalls] = v;
        smallCell[smalls++] = c;
        ++cellCount[c];
        cellRows[c] |= std::uint64_t{1} << v.group;
    }
    _crowd.resize(static_cast<std::size_t>(crowds));
    // With nothing else small, the crowd's own bounds keep the next grid planned.
    _crowdSeen = anyCrowd;
    if (smalls == 0 && anyCrowd)
        minX = crowdMinX, maxX = crowdMaxX, minZ = crowdMinZ, maxZ = crowdMaxZ;
    FinishClassify(smalls, larges, minX, maxX, minZ, maxZ);
}

// Every small crowd volume, kept or not, read again in read order.
template <class Read>
void Broadphase::RereadCrowd(int count, Read& read) {
    _crowd.clear();
    const float half = 0.5f * _cell;
    Volume v;
    for (int i = 0; i < count; ++i) {
        read(i, v, _boxes);
        if (v.group != _crowdRow) continue;
        if ((v.x - v.x) + (v.y - v.y) + (v.z - v.z) + (v.ex - v.ex) + (v.ey - v.ey) +
                (v.ez - v.ez) !=
            0.0f)
            continue;
        if ((v.ex > v.ez ? v.ex : v.ez) > half) continue;
        _crowd.push_back(v);
    }
}

}  // namespace engine
