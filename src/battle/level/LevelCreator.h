#pragma once
// Builds a level template by the authoring steps: ground tiles, trees, chest points and the
// chunk grid, each step replacing what an earlier run of it made. Random choices come from the
// level's own seed, so a level looks the same on every start and start-up draws nothing from
// the game's random source.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/random/RandomSource.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace battle {

class GrassForChunk;
class LevelView;

struct LevelGridSize {
    int x = 0;
    int y = 0;
};

struct LevelCreatorSettings {
    std::string Key;                     // the name chapters give in "LevelView"
    LevelGridSize SizeGround{150, 150};  // tiles
    LevelGridSize FrequencyChestPoint{10, 10};
    LevelGridSize OffsetChestPoint{10, 10};
    int ChunkSize = 50;            // tiles per chunk edge
    float ChestPointZone = 10.0f;  // edge of a chest point's square trigger, world units
    engine::Vector3 PlayerSpawnPoint{75.0f, 1.0f, 75.0f};  // local to the level
    std::uint64_t Seed = 1;
};

class LevelCreator {
  public:
    // Chunk (i, j) is centred this far into its square (the authored chunk edge is 50).
    static constexpr float ChunkCentreOffset = 25.0f;
    static constexpr float ChestPointHeight = 4.0f;
    static constexpr float MinTreeScale = 1.0f;
    static constexpr float MaxTreeScale = 2.0f;

    explicit LevelCreator(LevelCreatorSettings settings);

    // A new inactive template under `parent` (the asset root) with every step run.
    LevelView& Build(engine::Scene& scene, engine::Transform& parent, GrassForChunk* chunkGrass);

    void CreateGround(LevelView& level);
    void GenerateVegetation(LevelView& level);
    void GenerateChestPoints(LevelView& level);
    void CreateChunks(LevelView& level);
    // "New size: 131x131 | 13x13 / 169": the chest grid the settings give.
    std::string InfoText() const;

    const LevelCreatorSettings& Settings() const { return _settings; }

  private:
    // The named child of the level, emptied; made when missing.
    engine::GameObject& EmptyGroup(LevelView& level, const char* name);
    std::uint8_t RandomQuarterTurns();

    LevelCreatorSettings _settings;
    engine::RandomSource _random;
};

}  // namespace battle
