#pragma once
// A special group's layout, placed in the world while the group spawns: the points its monsters
// appear at and, for a flock, the point each member walks to (destination i for spawn point i).
#include <vector>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace battle {

class MonsterSpawnPreset : public engine::ClonableComponent<MonsterSpawnPreset> {
  public:
    MonsterSpawnPreset() { SetReceivesFrameCallbacks(false); }

    std::vector<engine::Transform*> SpawnPoints;        // children of the preset
    std::vector<engine::Transform*> DestinationPoints;  // children of the preset

  protected:
    void RemapReferences(const engine::CloneMap& map) override {
        for (auto*& point : SpawnPoints) point = map.Remap(point);
        for (auto*& point : DestinationPoints) point = map.Remap(point);
    }
};

// The three kinds add nothing; they tell the templates apart.
class CircleMonsterSpawnPreset
    : public engine::ClonableComponent<CircleMonsterSpawnPreset, MonsterSpawnPreset> {};
class FlockMonsterSpawnPreset
    : public engine::ClonableComponent<FlockMonsterSpawnPreset, MonsterSpawnPreset> {};
class NestMonsterSpawnPreset
    : public engine::ClonableComponent<NestMonsterSpawnPreset, MonsterSpawnPreset> {};

}  // namespace battle
