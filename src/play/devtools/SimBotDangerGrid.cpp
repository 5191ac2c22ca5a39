#include "play/devtools/SimBotDangerGrid.h"

#include <algorithm>
#include <cmath>

namespace battle {

int SimBotDangerGrid::CellOf(float v, float origin) const {
    const float f = (v - origin) * _inverse;
    const float last = static_cast<float>(_side - 1);
    return static_cast<int>(f >= 0.0f ? (f > last ? last : f) : 0.0f);  // NaN: the first
}

void SimBotDangerGrid::Build(engine::Vector3 center, float reach, float radius,
                             const std::vector<engine::Vector3>& monsters) {
    _radius = radius;
    // Cells a little wider than the radius: rounding never puts a monster within the radius
    // of a point two cells away. Monsters beyond reach + radius (and a margin) can never
    // count, so they are left out.
    const float cell = radius * 1.25f;
    const float half = reach + radius + cell;
    _side = std::max(1, static_cast<int>(std::ceil(2.0f * half / cell)));
    _inverse = 1.0f / cell;
    _originX = center.x - half, _originZ = center.z - half;
    _keepMinX = center.x - half, _keepMaxX = center.x + half;
    _keepMinZ = center.z - half, _keepMaxZ = center.z + half;
    const auto cells = static_cast<std::size_t>(_side) * static_cast<std::size_t>(_side);
    _start.assign(cells + 1, 0);
    _cellOf.clear();
    for (const engine::Vector3& m : monsters) {
        int c = -1;
        if (m.x >= _keepMinX && m.x <= _keepMaxX && m.z >= _keepMinZ && m.z <= _keepMaxZ) {
            c = CellOf(m.z, _originZ) * _side + CellOf(m.x, _originX);
            ++_start[static_cast<std::size_t>(c) + 1];
        }
        _cellOf.push_back(c);
    }
    for (std::size_t c = 0; c < cells; ++c) _start[c + 1] += _start[c];
    _x.resize(static_cast<std::size_t>(_start[cells]));
    _z.resize(_x.size());
    // Each point goes to its cell's next slot, in the order given.
    _cursor.assign(_start.begin(), _start.end() - 1);
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        if (_cellOf[i] < 0) continue;
        const auto at = static_cast<std::size_t>(_cursor[static_cast<std::size_t>(_cellOf[i])]++);
        _x[at] = monsters[i].x, _z[at] = monsters[i].z;
    }
}

bool SimBotDangerGrid::AnyWithin(engine::Vector3 point) const {
    if (_side == 0) return false;
    const float danger = _radius * _radius;
    const int cx = CellOf(point.x, _originX), cz = CellOf(point.z, _originZ);
    for (int z = std::max(0, cz - 1); z <= std::min(_side - 1, cz + 1); ++z) {
        const auto row = static_cast<std::size_t>(z) * static_cast<std::size_t>(_side);
        const std::size_t first = row + static_cast<std::size_t>(std::max(0, cx - 1));
        const std::size_t last = row + static_cast<std::size_t>(std::min(_side - 1, cx + 1));
        for (auto j = static_cast<std::size_t>(_start[first]);
             j < static_cast<std::size_t>(_start[last + 1]); ++j) {
            // As the bot measures: the same float expression, so the same answer.
            const float dx = _x[j] - point.x, dz = _z[j] - point.z;
            if (dx * dx + dz * dz < danger) return true;
        }
    }
    return false;
}

}  // namespace battle
