#pragma once
// The monsters near the hero in ground cells, so that the bot's question "is a monster within
// the danger radius of this pickup?" reads a 3x3 neighbourhood instead of every monster. Built
// once a decision over a square around the hero that holds every pickup the bot considers;
// answers exactly what the walk over every monster answers for points inside it.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace battle {

class SimBotDangerGrid {
  public:
    // `reach`: how far from `center` (on the ground) the asked points may lie; `radius`: the
    // danger radius. The monster points are copied in; the storage is reused.
    void Build(engine::Vector3 center, float reach, float radius,
               const std::vector<engine::Vector3>& monsters);
    // Whether a monster lies closer than the radius to `point` (on the ground).
    bool AnyWithin(engine::Vector3 point) const;

  private:
    int CellOf(float v, float origin) const;

    float _radius = 0.0f;
    float _originX = 0.0f, _originZ = 0.0f, _inverse = 1.0f;
    int _side = 0;
    float _keepMinX = 0.0f, _keepMaxX = 0.0f, _keepMinZ = 0.0f, _keepMaxZ = 0.0f;
    std::vector<std::int32_t> _start;            // per cell, first point; one extra at the end
    std::vector<std::int32_t> _cellOf, _cursor;  // per monster its cell; per cell its next slot
    std::vector<float> _x, _z;                   // points in cell order
};

}  // namespace battle
