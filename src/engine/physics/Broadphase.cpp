#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/Headroom.h"
#include "engine/physics/Overlap.h"

namespace engine {
namespace {

// The grid never has more cells than this many per small volume (or a small floor).
constexpr double kCellsPerVolume = 2.0;
constexpr double kMinCellBudget = 1024.0;

}  // namespace

void Broadphase::Reserve(int volumes) {
    const auto n = static_cast<size_t>(std::max(volumes, 0));
    for (auto* list : {&_small, &_large, &_crowd, &_crowdLarge, &_staging, &_entries, &_scratch})
        list->reserve(n);
    _smallCell.reserve(n);
    _boxes.reserve(n);
    for (auto* list : {&_runBegin, &_runX, &_runZ, &_rowRuns}) list->reserve(n + 1);
    _runGroup.reserve(n + 1);
    // PlanGrid never lays out more cells than its budget for this many volumes.
    const auto cells =
        static_cast<size_t>(std::max(kMinCellBudget, kCellsPerVolume * static_cast<double>(n)));
    for (auto* list : {&_cellStart, &_cellRunStart, &_cursor, &_multiRowCells})
        list->reserve(cells + 1);
    _cellGroups.reserve(cells);
}

void Broadphase::BeginStep(int count, std::vector<std::uint64_t>& keys) {
    // About two pairs per volume before the first growth; afterwards the recent peak.
    ReserveWithHeadroom(keys, std::max(_lastPairCount + _lastPairCount / 4,
                                       2 * static_cast<size_t>(std::max(count, 0))));
    keys.clear();
    // At most one box per volume: once reserved, a step appends without growing.
    ReserveWithHeadroom(_boxes, static_cast<size_t>(std::max(count, 0)));
    _boxes.clear();
    _cell = _fixedCell > 0.0f ? _fixedCell : _autoCell;
    for (auto& h : _histograms) h.fill(0);
    _smallsByRow.fill(0);
}

// Bounds of the staged volumes that can report, for a first grid.
void Broadphase::BoundStaging(const GroupMatrix& groups) {
    bool any = false;
    for (const Volume& v : _staging) {
        if (!groups[v.group] || !std::isfinite(v.x) || !std::isfinite(v.z)) continue;
        if (!any) _boundsMinX = _boundsMaxX = v.x, _boundsMinZ = _boundsMaxZ = v.z;
        _boundsMinX = std::min(_boundsMinX, v.x), _boundsMaxX = std::max(_boundsMaxX, v.x);
        _boundsMinZ = std::min(_boundsMinZ, v.z), _boundsMaxZ = std::max(_boundsMaxZ, v.z);
        any = true;
    }
    if (!any) _boundsMinX = _boundsMaxX = _boundsMinZ = _boundsMaxZ = 0.0f;
}

// The grid covers where the small volumes were at the last step (every volume, at the first).
// Volumes outside it are clamped into the border cells: clamping keeps any two volumes that
// are within a cell of each other within neighbouring cells, so the grid stays correct and
// needs no bounding pass of its own.
void Broadphase::PlanGrid(size_t volumeCount) {
    // Widely scattered volumes would need too many cells: coarsen. Larger cells stay correct,
    // only the neighbourhoods hold more.
    double cell = _cell;
    const double budget =
        std::max(kMinCellBudget, kCellsPerVolume * static_cast<double>(volumeCount));
    double nx = 1, nz = 1;
    for (;;) {
        nx = std::floor((double{_boundsMaxX} - _boundsMinX) / cell) + 1.0;
        nz = std::floor((double{_boundsMaxZ} - _boundsMinZ) / cell) + 1.0;
        if (nx * nz <= budget) break;
        cell *= std::max(2.0, std::sqrt(nx * nz / budget));
    }
    _cell = static_cast<float>(cell);
    _invCell = static_cast<float>(1.0 / cell);
    _minX = _boundsMinX, _minZ = _boundsMinZ;
    _nx = static_cast<int>(nx), _nz = static_cast<int>(nz);
    _cellStart.assign(static_cast<size_t>(_nx) * static_cast<size_t>(_nz) + 1, 0);
    _cellGroups.assign(static_cast<size_t>(_nx) * static_cast<size_t>(_nz), 0);
}

void Broadphase::FinishClassify(int smalls, int larges, float minX, float maxX, float minZ,
                                float maxZ) {
    _small.resize(static_cast<size_t>(smalls));
    _large.resize(static_cast<size_t>(larges));
    _smallCell.resize(static_cast<size_t>(smalls));
    _haveBounds = !_small.empty() || !_crowd.empty();
    _boundsMinX = minX, _boundsMaxX = maxX, _boundsMinZ = minZ, _boundsMaxZ = maxZ;

    const auto total = static_cast<int>(_small.size() + _crowd.size() + _large.size());
    int covered = 0;
    for (size_t e = 0; e < kBins && total > 0; ++e) {
        covered += _histograms[0][e] + _histograms[1][e] + _histograms[2][e] + _histograms[3][e];
        if (covered * 10 >= total * 9) {
            _autoCell = 2.0f * std::ldexp(1.0f, static_cast<int>(e) + kMinExponent);
            break;
        }
    }
}

void Broadphase::BuildGrid() {
    const int n = static_cast<int>(_small.size());
    const int cells = _nx * _nz;
    // One pass over the cells: counts become starts, and each occupied cell gets one run per
    // row it holds (a run is the cell's entries of one collision-matrix row).
    const auto maxRuns = static_cast<size_t>(n) + 1;
    _runBegin.resize(maxRuns);
    _runGroup.resize(maxRuns);
    _runX.resize(maxRuns);
    _runZ.resize(maxRuns);
    _cellRunStart.resize(static_cast<size_t>(cells) + 1);
    _multiRowCells.clear();
    std::int32_t* start = _cellStart.data();
    std::int32_t* runStart = _cellRunStart.data();
    const std::uint64_t* cellRows = _cellGroups.data();
    std::int32_t* runBegin = _runBegin.data();
    std::uint8_t* runGroup = _runGroup.data();
    std::int32_t* runX = _runX.data();
    std::int32_t* runZ = _runZ.data();
    std::int32_t runs = 0;
    for (int cz = 0, c = 0; cz < _nz; ++cz) {
        for (int cx = 0; cx < _nx; ++cx, ++c) {
            runStart[c] = runs;
            const std::int32_t count = start[c + 1];
            start[c + 1] += start[c];
            if (!count) continue;
            const std::uint64_t rows = cellRows[c];
            if (rows & (rows - 1)) _multiRowCells.push_back(c);
            for (std::uint64_t r = rows; r; r &= r - 1) {
                runBegin[runs] = start[c];  // several rows: set once the cell is sorted
                runGroup[runs] = static_cast<std::uint8_t>(std::countr_zero(r));
                runX[runs] = cx, runZ[runs] = cz;
                ++runs;
            }
        }
    }
    runStart[cells] = runs;
    runBegin[runs] = n;

    // Counting sort by cell; volumes keep registration order inside a cell.
    _entries.resize(static_cast<size_t>(n));
    _cursor.assign(_cellStart.begin(), _cellStart.end() - 1);
    constexpr int kAhead = 8;  // the writes land all over the buffer: announce them early
    Entry* entries = _entries.data();
    std::int32_t* cursor = _cursor.data();
    const Entry* small = _small.data();
    const std::int32_t* smallCell = _smallCell.data();
    for (int k = 0; k < n; ++k) {
        if (k + kAhead < n) __builtin_prefetch(entries + cursor[smallCell[k + kAhead]], 1);
        entries[cursor[smallCell[k]]++] = small[k];
    }
    for (int c : _multiRowCells) {
        SortCellByGroup(c);
        std::int32_t r = runStart[c];
        for (int at = start[c]; at < start[c + 1]; ++at)
            if (at > start[c] && entries[at].group != entries[at - 1].group) runBegin[++r] = at;
    }

    // The runs of each row, in cell order: pairs between two rows start from the rarer one.
    _rowRunStart.fill(0);
    for (std::int32_t r = 0; r < runs; ++r) ++_rowRunStart[runGroup[r] + 1u];
    for (size_t g = 1; g < _rowRunStart.size(); ++g) _rowRunStart[g] += _rowRunStart[g - 1];
    std::array<std::int32_t, 64> fill;
    std::copy(_rowRunStart.begin(), _rowRunStart.end() - 1, fill.begin());
    _rowRuns.resize(static_cast<size_t>(runs));
    for (std::int32_t r = 0; r < runs; ++r) _rowRuns[static_cast<size_t>(fill[runGroup[r]]++)] = r;
}

// Stable counting sort of one cell's entries by row, through the scratch buffer.
void Broadphase::SortCellByGroup(int cell) {
    const auto begin = static_cast<size_t>(_cellStart[static_cast<size_t>(cell)]);
    const auto end = static_cast<size_t>(_cellStart[cell + 1u]);
    std::array<std::uint32_t, 65> start{};
    for (size_t at = begin; at < end; ++at) ++start[_entries[at].group + 1u];
    for (size_t g = 1; g < start.size(); ++g) start[g] += start[g - 1];
    ReserveWithHeadroom(_scratch, end - begin);
    _scratch.resize(std::max(_scratch.size(), end - begin));
    for (size_t at = begin; at < end; ++at) _scratch[start[_entries[at].group]++] = _entries[at];
    std::copy(_scratch.begin(), _scratch.begin() + static_cast<std::ptrdiff_t>(end - begin),
              _entries.begin() + static_cast<std::ptrdiff_t>(begin));
}

void Broadphase::SmallPairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys) const {
    std::uint64_t present = 0;
    for (int g = 0; g < 64; ++g)
        if (_rowRunStart[g + 1u] > _rowRunStart[static_cast<size_t>(g)])
            present |= std::uint64_t{1} << g;
    for (std::uint64_t rows = present; rows; rows &= rows - 1) {
        const int g = std::countr_zero(rows);
        // Each pair of rows once: h >= g.
        for (std::uint64_t others =
                 groups[static_cast<size_t>(g)] & present & ~((std::uint64_t{1} << g) - 1);
             others; others &= others - 1) {
            const int h = std::countr_zero(others);
            if (h == g) {
                SameRowPairs(g, keys);
                continue;
            }
            const int runsG = _rowRunStart[g + 1u] - _rowRunStart[static_cast<size_t>(g)];
            const int runsH = _rowRunStart[h + 1u] - _rowRunStart[static_cast<size_t>(h)];
            if (runsG <= runsH) {
                CrossRowPairs(g, h, keys);
            } else {
                CrossRowPairs(h, g, keys);
            }
        }
    }
}

int Broadphase::RunOf(int cx, int cz, int row) const {
    if (cx < 0 || cx >= _nx || cz < 0 || cz >= _nz) return -1;
    const auto c = static_cast<size_t>(cz * _nx + cx);
    if (!(_cellGroups[c] >> row & 1u)) return -1;
    for (int r = _cellRunStart[c]; r < _cellRunStart[c + 1]; ++r)
        if (_runGroup[static_cast<size_t>(r)] == row) return r;
    return -1;
}

// A row that meets itself: half of the 3x3 neighbourhood, so each pair of cells comes once.
void Broadphase::SameRowPairs(int row, std::vector<std::uint64_t>& keys) const {
    static constexpr int kOffsets[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int k = _rowRunStart[static_cast<size_t>(row)]; k < _rowRunStart[row + 1u]; ++k) {
        const int ra = _rowRuns[static_cast<size_t>(k)];
        const int cx = _runX[static_cast<size_t>(ra)], cz = _runZ[static_cast<size_t>(ra)];
        RunPairs(ra, ra, keys);
        for (const auto& o : kOffsets)
            if (int rb = RunOf(cx + o[0], cz + o[1], row); rb >= 0) RunPairs(ra, rb, keys);
    }
}

// Two rows that meet: from every cell of the rarer row, the whole 3x3 neighbourhood.
void Broadphase::CrossRowPairs(int rare, int other, std::vector<std::uint64_t>& keys) const {
    for (int k = _rowRunStart[static_cast<size_t>(rare)]; k < _rowRunStart[rare + 1u]; ++k) {
        const int ra = _rowRuns[static_cast<size_t>(k)];
        const int cx = _runX[static_cast<size_t>(ra)], cz = _runZ[static_cast<size_t>(ra)];
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx)
                if (int rb = RunOf(cx + dx, cz + dz, other); rb >= 0) RunPairs(ra, rb, keys);
    }
}

// The pair test of two volumes of other objects: bounds first, then the exact shapes.
inline void Broadphase::Meet(const Volume& a, const Volume& b,
                             std::vector<std::uint64_t>& keys) const {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    if (std::fabs(dx) > a.ex + b.ex || std::fabs(dz) > a.ez + b.ez || std::fabs(dy) > a.ey + b.ey ||
        a.owner == b.owner)
        return;
    if (Overlap::Shapes(dx, dy, dz, a.ex, a.box, b.ex, b.box, _boxes))
        keys.push_back(Key(a.slot, b.slot));
}

void Broadphase::RunPairs(int runA, int runB, std::vector<std::uint64_t>& keys) const {
    const int beginA = _runBegin[static_cast<size_t>(runA)], endA = _runBegin[runA + 1u];
    const int beginB = _runBegin[static_cast<size_t>(runB)], endB = _runBegin[runB + 1u];
    for (int i = beginA; i < endA; ++i) {
        const Entry& a = _entries[static_cast<size_t>(i)];
        for (int j = runA == runB ? i + 1 : beginB; j < endB; ++j) {
            const Entry& b = _entries[static_cast<size_t>(j)];
            Meet(a, b, keys);
        }
    }
}

void Broadphase::LargeGridPairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys) const {
    if (_small.empty()) return;
    // A small volume reaches up to half a cell beyond its own cell. Ranges are clamped the
    // way the volumes were, so a large volume beyond the grid still finds the small ones
    // that were clamped into its border cells.
    const float reach = 0.5f * _cell;
    const float lastX = static_cast<float>(_nx - 1), lastZ = static_cast<float>(_nz - 1);
    auto cell = [this](float v, float origin, float last) {
        return static_cast<int>(std::clamp((v - origin) * _invCell, 0.0f, last));
    };
    for (const Volume& v : _large) {
        const std::uint64_t meets = groups[v.group];
        const float x = v.x, y = v.y, z = v.z, ex = v.ex, ey = v.ey, ez = v.ez;
        const int x0 = cell(x - ex - reach, _minX, lastX), x1 = cell(x + ex + reach, _minX, lastX);
        const int z0 = cell(z - ez - reach, _minZ, lastZ), z1 = cell(z + ez + reach, _minZ, lastZ);
        const std::int32_t box = v.box, owner = v.owner;
        const std::uint32_t slot = v.slot;
        // A row of cells is one stretch of entries: walk it straight, row by row of the grid.
        const Entry* entries = _entries.data();
        const std::int32_t* start = _cellStart.data();
        for (int cz = z0; cz <= z1; ++cz) {
            const int first = start[cz * _nx + x0];
            const int end = start[cz * _nx + x1 + 1];
            for (int j = first; j < end; ++j) {
                const Entry& b = entries[j];
                if (!(meets >> b.group & 1u)) continue;
                const float dx = b.x - x, dy = b.y - y, dz = b.z - z;
                if (box < 0 && b.box < 0) {  // sphere and sphere, the common case
                    const float r = ex + b.ex;
                    if (dx * dx + dy * dy + dz * dz > r * r) continue;
                } else if (std::fabs(dx) > ex + b.ex || std::fabs(dz) > ez + b.ez ||
                           std::fabs(dy) > ey + b.ey ||
                           !Overlap::Shapes(dx, dy, dz, ex, box, b.ex, b.box, _boxes)) {
                    continue;
                }
                if (b.owner != owner) keys.push_back(Key(slot, b.slot));
            }
        }
    }
}

void Broadphase::LargeLargePairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys) {
    // Sweep along x: the large list is short, but may hold a few hundred level volumes.
    std::sort(_large.begin(), _large.end(),
              [](const Volume& a, const Volume& b) { return a.x - a.ex < b.x - b.ex; });
    const size_t n = _large.size();
    for (size_t a = 0; a < n; ++a) {
        const Volume& i = _large[a];
        const float maxX = i.x + i.ex;
        const std::uint64_t meets = groups[i.group];
        for (size_t b = a + 1; b < n; ++b) {
            const Volume& j = _large[b];
            if (j.x - j.ex > maxX) break;
            if (!(meets >> j.group & 1u) || i.owner == j.owner) continue;
            if (std::fabs(j.z - i.z) > i.ez + j.ez || std::fabs(j.y - i.y) > i.ey + j.ey) continue;
            if (Overlap::Test(i, j, _boxes)) keys.push_back(Key(i.slot, j.slot));
        }
    }
}

// Every kept crowd volume against the grid's small volumes of its 3x3 neighbourhood and the
// large volumes its row meets. Both sides are at most half a cell wide, so the neighbourhood
// holds every small partner; crowd volumes beyond the grid are clamped the way its volumes
// were. False, and nothing done, when what the crowd meets reaches beyond where crowd volumes
// were kept: the caller reads the whole crowd again and asks once more.
bool Broadphase::CrowdPairs(const GroupMatrix& groups, std::vector<std::uint64_t>& keys) {
    // Wide enough for a step of anything the crowd meets, so the crowd is rarely read twice.
    constexpr float kCrowdMargin = 4.0f;
    auto keepNothing = [this] { _reachMinX = _reachMinZ = 1.0f, _reachMaxX = _reachMaxZ = -1.0f; };
    if (_crowdRow < 0) {
        keepNothing();
        return true;
    }
    const std::uint64_t meets = groups[static_cast<size_t>(_crowdRow)];
    // What the crowd can meet, and the ground-plane box around all of it: a crowd volume clear
    // of that box (most of a crowd spread over a map) is not even kept.
    _crowdLarge.clear();
    bool any = false;
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    auto reach = [&](const Volume& v) {
        if (!any) minX = v.x - v.ex, maxX = v.x + v.ex, minZ = v.z - v.ez, maxZ = v.z + v.ez;
        minX = std::min(minX, v.x - v.ex), maxX = std::max(maxX, v.x + v.ex);
        minZ = std::min(minZ, v.z - v.ez), maxZ = std::max(maxZ, v.z + v.ez);
        any = true;
    };
    for (const Volume& v : _large) {
        if (!(meets >> v.group & 1u)) continue;
        _crowdLarge.push_back(v);
        reach(v);
    }
    for (const Entry& v : _entries)
        if (meets >> v.group & 1u) reach(v);
    if (!any) {
        keepNothing();
        return true;
    }
    // The kept crowd volumes are all that can meet anything only if what they meet stayed
    // inside the reach they were kept by.
    const bool complete = !_crowdSeen || (minX >= _reachMinX && maxX <= _reachMaxX &&
                                          minZ >= _reachMinZ && maxZ <= _reachMaxZ);
    _reachMinX = minX - kCrowdMargin, _reachMaxX = maxX + kCrowdMargin;
    _reachMinZ = minZ - kCrowdMargin, _reachMaxZ = maxZ + kCrowdMargin;
    if (!complete) return false;
    const float keepMinX = _reachMinX, keepMaxX = _reachMaxX;
    const float keepMinZ = _reachMinZ, keepMaxZ = _reachMaxZ;
    const Volume* bigs = _crowdLarge.data();
    const size_t bigCount = _crowdLarge.size();
    const bool grid = !_small.empty();
    const float invCell = _invCell, originX = _minX, originZ = _minZ;
    const float lastX = static_cast<float>(_nx - 1), lastZ = static_cast<float>(_nz - 1);
    const int nx = _nx, nz = _nz;
    const std::uint64_t* cellRows = _cellGroups.data();
    const std::int32_t* start = _cellStart.data();
    const Entry* entries = _entries.data();
    for (const Volume& a : _crowd) {
        // Against the widened box: rounding at its edge can never drop a touching pair.
        if (a.x + a.ex < keepMinX || a.x - a.ex > keepMaxX || a.z + a.ez < keepMinZ ||
            a.z - a.ez > keepMaxZ)
            continue;
        for (size_t k = 0; k < bigCount; ++k) {
            const Volume& b = bigs[k];
            Meet(a, b, keys);
        }
        if (!grid) continue;
        float fx = (a.x - originX) * invCell, fz = (a.z - originZ) * invCell;
        fx = fx < 0.0f ? 0.0f : (fx > lastX ? lastX : fx);
        fz = fz < 0.0f ? 0.0f : (fz > lastZ ? lastZ : fz);
        const int cx = static_cast<int>(fx), cz = static_cast<int>(fz);
        const int x0 = cx > 0 ? cx - 1 : 0, x1 = cx + 1 < nx ? cx + 1 : nx - 1;
        const int z0 = cz > 0 ? cz - 1 : 0, z1 = cz + 1 < nz ? cz + 1 : nz - 1;
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                const int c = z * nx + x;
                if (!(cellRows[c] & meets)) continue;
                for (int j = start[c]; j < start[c + 1]; ++j) {
                    const Entry& b = entries[j];
                    if (!(meets >> b.group & 1u)) continue;
                    Meet(a, b, keys);
                }
            }
        }
    }
    return true;
}

// The next step's crowd: the row with the most small volumes, when it never meets itself, is
// most of the small volumes, and meets only a few large ones (each crowd volume tests them all).
void Broadphase::ChooseCrowd(const GroupMatrix& groups) {
    constexpr int kMinCrowd = 512;
    constexpr size_t kMaxCrowdLarge = 16;
    int row = -1, most = 0, smalls = 0;
    for (int g = 0; g < 64; ++g) {
        const int count = _smallsByRow[static_cast<size_t>(g)];
        smalls += count;
        if (count > most) row = g, most = count;
    }
    _crowdRow = -1;
    if (row < 0 || most < kMinCrowd || 2 * most < smalls) return;
    const std::uint64_t meets = groups[static_cast<size_t>(row)];
    if (meets >> row & 1u) return;
    size_t larges = 0;
    for (const Volume& v : _large) larges += meets >> v.group & 1u;
    if (larges <= kMaxCrowdLarge) _crowdRow = row;
}

}  // namespace engine
