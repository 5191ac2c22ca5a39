/*
 * Picks random places for monsters from two separate lists of transforms, one taken from the hero
 * and one set for the boss arena. The lists hold pointers to transforms owned elsewhere, and
 * positions are read at the time of each call, so a moved spawn point counts at once.
 */
#include "battle/spawning/RandomPointsProvider.h"

#include "battle/player/PlayerController.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"

namespace battle {

void RandomPointsProvider::Initialization(PlayerController& playerController) {
    SetMonsterSpawnPoints(playerController.GetMonsterSpawnPoints());
}

void RandomPointsProvider::SetMonsterSpawnPoints(
    const std::vector<engine::Transform*>& spawnPoints) {
    _monsterSpawnPoints = spawnPoints;
}

void RandomPointsProvider::SetAuxPoints(const std::vector<engine::Transform*>& auxPoints) {
    _auxPoints = auxPoints;
}

engine::Vector3 RandomPointsProvider::GetMonsterSpawnPoint() const {
    if (_monsterSpawnPoints.empty()) return engine::Vector3::Zero();
    const int count = static_cast<int>(_monsterSpawnPoints.size());
    // The upper bound is exclusive, so the index stays within 0 and count - 1.
    const engine::Transform* spawn =
        _monsterSpawnPoints[static_cast<std::size_t>(engine::Random::Range(0, count))];
    const engine::Vector3 offset = engine::Random::InsideUnitSphere();
    const engine::Vector3 at = spawn->Position();
    // A spawn point at (10, 2, 4) with offset (0.5, 0.8, -0.2) gives (12.5, 0, 3). Flattening a
    // ball makes places near the spawn point likelier than those at the rim.
    return {offset.x * Radius + at.x, 0.0f, offset.z * Radius + at.z};
}

engine::Transform* RandomPointsProvider::GetAuxSpawnPoint() const {
    if (_auxPoints.empty()) return nullptr;
    const int count = static_cast<int>(_auxPoints.size());
    return _auxPoints[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

}  // namespace battle
