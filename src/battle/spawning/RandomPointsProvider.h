#pragma once
// Where monsters appear: a random point within 5 units (on the ground) of one of the spawn
// points the hero carries, and a random auxiliary point of the boss arena.
#include <vector>

#include "container/Inject.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace battle {

class PlayerController;

class RandomPointsProvider {
  public:
    static constexpr float Radius = 5.0f;

    QUILLON_INJECT(RandomPointsProvider) {}

    // Battle start: takes the hero's spawn points, which move with the hero.
    void Initialization(PlayerController& playerController);
    void SetMonsterSpawnPoints(const std::vector<engine::Transform*>& spawnPoints);
    // The boss arena's auxiliary points (Part of the boss fight).
    void SetAuxPoints(const std::vector<engine::Transform*>& auxPoints);

    // A uniform spawn point plus a uniform point of the unit ball scaled by Radius, flattened
    // to y = 0. The origin when the hero carries no spawn points.
    engine::Vector3 GetMonsterSpawnPoint() const;
    // A uniformly random auxiliary point; null when there are none.
    engine::Transform* GetAuxSpawnPoint() const;

  private:
    std::vector<engine::Transform*> _monsterSpawnPoints;
    std::vector<engine::Transform*> _auxPoints;
};

}  // namespace battle
