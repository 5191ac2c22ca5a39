#pragma once
// The ground of a level: one square tile per cell, each turned 0, 90 or 270 degrees about the
// vertical axis. Tiles are data, not scene objects: a 150 x 150 ground holds 22,500 of them,
// which the renderer draws as instances and a level copy clones as one array.
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace battle {

struct GroundTile {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t quarterTurns = 0;  // 0, 1 or 3

    // Local to the ground object: (x, 1, y).
    engine::Vector3 Position() const {
        return {static_cast<float>(x), 1.0f, static_cast<float>(y)};
    }
    float YawDegrees() const { return 90.0f * static_cast<float>(quarterTurns); }
};

class LevelGround final : public engine::ClonableComponent<LevelGround> {
  public:
    LevelGround() { SetReceivesFrameCallbacks(false); }

    int SizeX = 0;
    int SizeY = 0;
    std::vector<GroundTile> Tiles;  // row by row: index = y * SizeX + x
};

}  // namespace battle
