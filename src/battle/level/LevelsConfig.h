#pragma once
// The level templates of the game, read from content/level/Levels.json: per level the authoring
// settings that LevelCreator builds it from. BuildTemplates makes them and binds every chapter
// to the level it names.
#include <map>
#include <string>
#include <vector>

#include "battle/level/LevelCreator.h"
#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}
namespace engine {
class Scene;
}

namespace battle {

class AllChaptersConfig;
class GrassForChunk;
class LevelView;

class LevelsConfig final : public engine::Object {
  public:
    LevelsConfig() : engine::Object("LevelsConfig") {}

    std::vector<LevelCreatorSettings> Levels;

    // {"Levels": [{"Key": "GladeLevel", "SizeGround": [x, y], "FrequencyChestPoint": [x, y],
    //   "OffsetChestPoint": [x, y], "ChunkSize": n, "ChestPointZone": edge,
    //   "PlayerSpawnPoint": [x, y, z], "Seed": n}]}. Keys unique and not empty; sizes, chunk
    // size and frequencies at least 1; offsets at least 1 and leaving room for one point; the
    // chunk size at most the ground's x size; the spawn point on the ground. On a fault `out`
    // is untouched.
    static bool Load(content::ConfigReader& reader, LevelsConfig& out);

    // The grass and level templates under the asset root, inactive; then every chapter's
    // LevelView is bound by its LevelViewKey. False, naming the chapter and the key, when a
    // chapter names no level or one that is not configured.
    bool BuildTemplates(engine::Scene& scene, AllChaptersConfig& chapters, std::string& error);

    // Null for a key that was not built.
    LevelView* Find(const std::string& key) const;
    GrassForChunk* GetChunkGrass() const { return _chunkGrass; }

  private:
    std::map<std::string, LevelView*> _templates;
    GrassForChunk* _chunkGrass = nullptr;
};

}  // namespace battle
