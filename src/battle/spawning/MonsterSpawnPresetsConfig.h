#pragma once
// The preset templates of the three special groups (circle, flock, nest). Geometry is read from
// content/MonsterSpawnPresetsConfig.json; BuildTemplates makes the template hierarchies.
#include <map>
#include <vector>

#include "battle/monsters/MonsterTypes.h"
#include "battle/spawning/MonsterSpawnPreset.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}
namespace engine {
class Scene;
}

namespace battle {

struct MonsterSpawnPresetGeometry {
    std::vector<engine::Vector3> SpawnPoints;  // local to the preset, on the ground (y = 0)
    std::vector<engine::Vector3> DestinationPoints;
};

class MonsterSpawnPresetsConfig : public engine::Object {
  public:
    MonsterSpawnPresetsConfig() : engine::Object("MonsterSpawnPresetsConfig") {}

    // Filled by BuildTemplates; the templates live under the scene's asset root.
    std::map<MonsterSpawnType, MonsterSpawnPreset*> MonsterSpawnPresetMap;
    std::map<MonsterSpawnType, MonsterSpawnPresetGeometry> Geometry;

    // "MonsterSpawnPresetMap": {"Circle"|"Flock"|"Nest": {"SpawnPoints": [[x, z], ...],
    // "DestinationPoints": [[x, z], ...]}}. All three are required, each with at least one spawn
    // point; a flock needs a destination per spawn point. Other names are reported.
    static bool Load(content::ConfigReader& reader, MonsterSpawnPresetsConfig& out);

    // One inactive template per loaded geometry, children named "SpawnPoint i" and
    // "DestinationPoint i".
    void BuildTemplates(engine::Scene& scene);

    MonsterSpawnPreset* Find(MonsterSpawnType type) const;
};

}  // namespace battle
