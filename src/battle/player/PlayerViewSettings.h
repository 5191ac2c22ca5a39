#pragma once
// The hero view's authored geometry, from content/PlayerView.json: body and volume radii and
// the spawn points the hero carries for monster spawning.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace battle {

class PlayerViewSettings : public engine::Object {
  public:
    PlayerViewSettings() : engine::Object("PlayerViewSettings") {}

    float BodyRadius = 0.5f;
    float NearRadius = 4.0f;
    float MidrangeRadius = 8.0f;
    float FarRadius = 13.0f;
    float DestroyRadius = 40.0f;                      // monsters leaving it are despawned
    std::vector<engine::Vector3> MonsterSpawnPoints;  // local to the hero, on the ground

    // Every radius is required and the volumes must nest: 0 < body, 0 < near < midrange <
    // far < destroy. "MonsterSpawnPoints" is a non-empty list of [x, z] pairs. Leaves `out`
    // untouched on failure.
    static bool Load(content::ConfigReader& reader, PlayerViewSettings& out);
};

}  // namespace battle
