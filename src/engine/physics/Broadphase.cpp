#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/Headroom.h"
#include "engine/physics/Overlap.h"

namespace engine {
namespace {

constexpr int kMinExponent = -8;
constexpr int kMaxExponent = 24;
// The grid never has more cells than this many per small volume (or a small floor).
constexpr double kCellsPerVolume = 2.0;
constexpr double kMinCellBudget = 1024.0;

// Smallest e with 2^e >= v, clamped to the histogram's range; read off the float's bits.
int CeilExponent(float v) {
    if (!(v > 0.00390625f)) return kMinExponent;  // 2^-8, and NaN
    auto bits = std::bit_cast<std::uint32_t>(v);
    int e = static_cast<int>((bits >> 23) & 0xFF) - 127;
    if (bits & 0x7FFFFF) ++e;  // not an exact power of two
    return std::min(e, kMaxExponent);
}

bool RowsMeet(std::uint64_t rowsA, std::uint64_t rowsB, const Broadphase::GroupMatrix& groups) {
    while (rowsA) {
        int g = std::countr_zero(rowsA);
        if (groups[static_cast<size_t>(g)] & rowsB) return true;
        rowsA &= rowsA - 1;
    }
    return false;
}

}  // namespace

void Broadphase::FindPairs(const ColliderPoses& poses, const GroupMatrix& groups,
                           std::vector<std::uint64_t>& keys) {
    ReserveWithHeadroom(keys, _lastPairCount + _lastPairCount / 4);
    keys.clear();
    _cell = _fixedCell > 0.0f ? _fixedCell : _autoCell;
    PlanGrid(poses, groups);
    Classify(poses, groups);
    BuildGrid(poses);
    SmallPairs(poses, groups, keys);
    LargeGridPairs(poses, groups, keys);
    LargeLargePairs(poses, groups, keys);
    _lastPairCount = keys.size();
}

// The grid covers where the small volumes were at the last step (every volume, at the first).
// Volumes outside it are clamped into the border cells: clamping keeps any two volumes that
// are within a cell of each other within neighbouring cells, so the grid stays correct and
// needs no bounding pass of its own.
void Broadphase::PlanGrid(const ColliderPoses& p, const GroupMatrix& groups) {
    if (!_haveBounds) {
        bool any = false;
        for (int i = 0; i < p.Count(); ++i) {
            const float x = p.x[i], z = p.z[i];
            if (!groups[p.group[i]] || !std::isfinite(x) || !std::isfinite(z)) continue;
            if (!any) _boundsMinX = _boundsMaxX = x, _boundsMinZ = _boundsMaxZ = z;
            _boundsMinX = std::min(_boundsMinX, x), _boundsMaxX = std::max(_boundsMaxX, x);
            _boundsMinZ = std::min(_boundsMinZ, z), _boundsMaxZ = std::max(_boundsMaxZ, z);
            any = true;
        }
        if (!any) _boundsMinX = _boundsMaxX = _boundsMinZ = _boundsMaxZ = 0.0f;
    }
    // Widely scattered volumes would need too many cells: coarsen. Larger cells stay correct,
    // only the neighbourhoods hold more.
    double cell = _cell;
    const double volumes = static_cast<double>(_haveBounds ? _small.size() : p.Count());
    const double budget = std::max(kMinCellBudget, kCellsPerVolume * volumes);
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

// Splits the colliders that can report into small and large, drops the small ones into their
// cells (counted, not yet placed), bounds them for the next step's grid, and picks the next
// step's automatic cell size from a histogram of radii.
void Broadphase::Classify(const ColliderPoses& p, const GroupMatrix& groups) {
    std::array<int, kMaxExponent - kMinExponent + 1> histogram{};
    const int n = p.Count();
    // Sized for the worst case and written through raw pointers: this loop runs over every
    // collider, and vector bookkeeping would be reloaded after each store.
    _small.resize(static_cast<size_t>(n));
    _smallCell.resize(static_cast<size_t>(n));
    _large.clear();
    std::int32_t* small = _small.data();
    std::int32_t* smallCell = _smallCell.data();
    std::int32_t* cellCount = _cellStart.data() + 1;
    std::uint64_t* cellRows = _cellGroups.data();
    int smalls = 0;
    const float half = 0.5f * _cell, invCell = _invCell, originX = _minX, originZ = _minZ;
    const float lastX = static_cast<float>(_nx - 1), lastZ = static_cast<float>(_nz - 1);
    const int nx = _nx;
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t group = p.group[i];
        if (!groups[group]) continue;
        const float x = p.x[i], z = p.z[i], radius = std::max(p.ex[i], p.ez[i]);
        // Broken poses (NaN, infinite positions) pair with nothing; NaN fails every >=.
        if (!std::isfinite(x) || !std::isfinite(p.y[i]) || !std::isfinite(z) ||
            !(p.ex[i] >= 0.0f && p.ey[i] >= 0.0f && p.ez[i] >= 0.0f))
            continue;
        ++histogram[static_cast<size_t>(CeilExponent(radius) - kMinExponent)];
        if (radius > half) {
            _large.push_back(i);  // few
            continue;
        }
        if (smalls == 0) {
            minX = maxX = x, minZ = maxZ = z;
        } else {
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minZ = std::min(minZ, z), maxZ = std::max(maxZ, z);
        }
        // Clamped as floats first: far-off positions must not overflow the conversion.
        const float fx = std::clamp((x - originX) * invCell, 0.0f, lastX);
        const float fz = std::clamp((z - originZ) * invCell, 0.0f, lastZ);
        const int c = static_cast<int>(fz) * nx + static_cast<int>(fx);
        small[smalls] = i;
        smallCell[smalls++] = c;
        ++cellCount[c];
        cellRows[c] |= std::uint64_t{1} << group;
    }
    _small.resize(static_cast<size_t>(smalls));
    _smallCell.resize(static_cast<size_t>(smalls));
    _haveBounds = !_small.empty();
    _boundsMinX = minX, _boundsMaxX = maxX, _boundsMinZ = minZ, _boundsMaxZ = maxZ;

    const auto total = static_cast<int>(_small.size() + _large.size());
    int covered = 0;
    for (size_t e = 0; e < histogram.size() && total > 0; ++e) {
        covered += histogram[e];
        if (covered * 10 >= total * 9) {
            _autoCell = 2.0f * std::ldexp(1.0f, static_cast<int>(e) + kMinExponent);
            break;
        }
    }
}

void Broadphase::BuildGrid(const ColliderPoses& p) {
    const int n = static_cast<int>(_small.size());
    const int cells = _nx * _nz;
    // Counting sort by cell; volumes keep registration order inside a cell.
    _occupied.clear();
    for (int c = 0; c < cells; ++c) {
        if (_cellStart[c + 1u]) _occupied.push_back(c);
        _cellStart[c + 1u] += _cellStart[static_cast<size_t>(c)];
    }
    _entries.resize(static_cast<size_t>(n));
    // _cellRunStart doubles as the fill cursor per cell until the runs are built.
    _cellRunStart.assign(_cellStart.begin(), _cellStart.end());
    constexpr int kAhead = 8;  // the writes land all over the buffer: announce them early
    Entry* entries = _entries.data();
    std::int32_t* cursor = _cellRunStart.data();
    const std::int32_t* small = _small.data();
    const std::int32_t* smallCell = _smallCell.data();
    for (int k = 0; k < n; ++k) {
        if (k + kAhead < n) __builtin_prefetch(entries + cursor[smallCell[k + kAhead]], 1);
        const int i = small[k];
        entries[cursor[smallCell[k]]++] = {p.x[i],  p.y[i],   p.z[i],     p.ex[i],   p.ey[i],
                                           p.ez[i], p.box[i], p.owner[i], p.slot[i], p.group[i]};
    }

    // Runs of one row per cell; a cell holding several rows is sorted by row first.
    _runBegin.clear();
    _runGroup.clear();
    size_t nextCell = 0;
    for (int c : _occupied) {
        for (; nextCell <= static_cast<size_t>(c); ++nextCell)
            _cellRunStart[nextCell] = static_cast<std::int32_t>(_runBegin.size());
        std::uint64_t rows = _cellGroups[static_cast<size_t>(c)];
        int begin = _cellStart[static_cast<size_t>(c)], end = _cellStart[c + 1u];
        if (std::has_single_bit(rows)) {
            _runBegin.push_back(begin);
            _runGroup.push_back(static_cast<std::uint8_t>(std::countr_zero(rows)));
            continue;
        }
        SortCellByGroup(c);
        for (int at = begin; at < end; ++at) {
            std::uint8_t g = _entries[static_cast<size_t>(at)].group;
            if (at == begin || g != _entries[at - 1u].group) {
                _runBegin.push_back(at);
                _runGroup.push_back(g);
            }
        }
    }
    for (; nextCell <= static_cast<size_t>(cells); ++nextCell)
        _cellRunStart[nextCell] = static_cast<std::int32_t>(_runBegin.size());
    _runBegin.push_back(n);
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

void Broadphase::SmallPairs(const ColliderPoses& p, const GroupMatrix& groups,
                            std::vector<std::uint64_t>& keys) const {
    // Half of the 3x3 neighbourhood, so each pair of cells is visited once.
    static constexpr int kOffsets[5][2] = {{0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int cz = 0; cz < _nz; ++cz) {
        for (int cx = 0; cx < _nx; ++cx) {
            const int c = cz * _nx + cx;
            const std::uint64_t rowsC = _cellGroups[static_cast<size_t>(c)];
            if (!rowsC) continue;
            std::uint64_t reach = 0;  // rows that anything in this cell meets
            for (std::uint64_t r = rowsC; r; r &= r - 1) reach |= groups[std::countr_zero(r)];
            if (!reach) continue;
            for (const auto& o : kOffsets) {
                const int ex = cx + o[0], ez = cz + o[1];
                if (ex < 0 || ex >= _nx || ez >= _nz) continue;
                const int e = ez * _nx + ex;
                const std::uint64_t rowsE = _cellGroups[static_cast<size_t>(e)];
                if (!(rowsE & reach) || !RowsMeet(rowsC, rowsE, groups)) continue;
                CellPairs(c, e, rowsE, groups, p, keys);
            }
        }
    }
}

void Broadphase::CellPairs(int c, int e, std::uint64_t rowsE, const GroupMatrix& groups,
                           const ColliderPoses& p, std::vector<std::uint64_t>& keys) const {
    for (int ra = _cellRunStart[static_cast<size_t>(c)]; ra < _cellRunStart[c + 1u]; ++ra) {
        const std::uint64_t meets = groups[_runGroup[static_cast<size_t>(ra)]];
        if (!(meets & rowsE)) continue;
        int rb = e == c ? ra : _cellRunStart[static_cast<size_t>(e)];
        for (; rb < _cellRunStart[e + 1u]; ++rb)
            if (meets >> _runGroup[static_cast<size_t>(rb)] & 1u) RunPairs(ra, rb, p, keys);
    }
}

void Broadphase::RunPairs(int runA, int runB, const ColliderPoses& p,
                          std::vector<std::uint64_t>& keys) const {
    const int beginA = _runBegin[static_cast<size_t>(runA)], endA = _runBegin[runA + 1u];
    const int beginB = _runBegin[static_cast<size_t>(runB)], endB = _runBegin[runB + 1u];
    for (int i = beginA; i < endA; ++i) {
        const Entry& a = _entries[static_cast<size_t>(i)];
        for (int j = runA == runB ? i + 1 : beginB; j < endB; ++j) {
            const Entry& b = _entries[static_cast<size_t>(j)];
            const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
            if (std::fabs(dx) > a.ex + b.ex || std::fabs(dz) > a.ez + b.ez ||
                std::fabs(dy) > a.ey + b.ey || a.owner == b.owner)
                continue;
            if (Overlap::Shapes(dx, dy, dz, a.ex, a.box, b.ex, b.box, p.boxes))
                keys.push_back(Key(a.slot, b.slot));
        }
    }
}

void Broadphase::LargeGridPairs(const ColliderPoses& p, const GroupMatrix& groups,
                                std::vector<std::uint64_t>& keys) const {
    if (_small.empty()) return;
    // A small volume reaches up to half a cell beyond its own cell.
    const float reach = 0.5f * _cell;
    auto cellRange = [this](float lo, float hi, float origin, int count, int& first, int& last) {
        const float a = (lo - origin) * _invCell, b = (hi - origin) * _invCell;
        if (b < 0.0f || a >= static_cast<float>(count)) return false;
        first = a <= 0.0f ? 0 : static_cast<int>(a);
        last = b >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(b);
        return true;
    };
    for (int i : _large) {
        const std::uint64_t meets = groups[p.group[i]];
        const float x = p.x[i], y = p.y[i], z = p.z[i], ex = p.ex[i], ey = p.ey[i], ez = p.ez[i];
        int x0, x1, z0, z1;
        if (!cellRange(x - ex - reach, x + ex + reach, _minX, _nx, x0, x1) ||
            !cellRange(z - ez - reach, z + ez + reach, _minZ, _nz, z0, z1))
            continue;
        const std::int32_t box = p.box[i], owner = p.owner[i];
        const std::uint32_t slot = p.slot[i];
        for (int cz = z0; cz <= z1; ++cz) {
            for (int cx = x0; cx <= x1; ++cx) {
                const auto c = static_cast<size_t>(cz * _nx + cx);
                if (!(_cellGroups[c] & meets)) continue;
                for (int r = _cellRunStart[c]; r < _cellRunStart[c + 1]; ++r) {
                    if (!(meets >> _runGroup[static_cast<size_t>(r)] & 1u)) continue;
                    const int end = _runBegin[r + 1u];
                    for (int j = _runBegin[static_cast<size_t>(r)]; j < end; ++j) {
                        const Entry& b = _entries[static_cast<size_t>(j)];
                        const float dx = b.x - x, dy = b.y - y, dz = b.z - z;
                        if (std::fabs(dx) > ex + b.ex || std::fabs(dz) > ez + b.ez ||
                            std::fabs(dy) > ey + b.ey || b.owner == owner)
                            continue;
                        if (Overlap::Shapes(dx, dy, dz, ex, box, b.ex, b.box, p.boxes))
                            keys.push_back(Key(slot, b.slot));
                    }
                }
            }
        }
    }
}

void Broadphase::LargeLargePairs(const ColliderPoses& p, const GroupMatrix& groups,
                                 std::vector<std::uint64_t>& keys) {
    // Sweep along x: the large list is short, but may hold a few hundred level volumes.
    std::sort(_large.begin(), _large.end(),
              [&p](int a, int b) { return p.x[a] - p.ex[a] < p.x[b] - p.ex[b]; });
    const size_t n = _large.size();
    for (size_t a = 0; a < n; ++a) {
        const int i = _large[a];
        const float maxX = p.x[i] + p.ex[i];
        const std::uint64_t meets = groups[p.group[i]];
        for (size_t b = a + 1; b < n; ++b) {
            const int j = _large[b];
            if (p.x[j] - p.ex[j] > maxX) break;
            if (!(meets >> p.group[j] & 1u) || p.owner[i] == p.owner[j]) continue;
            if (std::fabs(p.z[j] - p.z[i]) > p.ez[i] + p.ez[j] ||
                std::fabs(p.y[j] - p.y[i]) > p.ey[i] + p.ey[j])
                continue;
            if (Overlap::Test(p, i, j)) keys.push_back(Key(p.slot[i], p.slot[j]));
        }
    }
}

}  // namespace engine
