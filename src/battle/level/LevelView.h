#pragma once
// A level template placed from the pool at battle start: the hero's spawn point, the chest
// points, the grass renderer, the chunk grid and the grass each chunk shows. IsLoaded turns true
// once the placed copy has run its first frame.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class CloneMap;
class Transform;
}  // namespace engine

namespace battle {

class ChunkView;
class GrassForChunk;
class GrassRenderer;
class LevelGround;
class PointSpawnChest;

class LevelView final : public engine::Component {
  public:
    LevelView() = default;
    LevelView(const LevelView& other)
        : engine::Component(other),
          PlayerSpawnPoint(other.PlayerSpawnPoint),
          ListPointForChest(other.ListPointForChest),
          Grass(other.Grass),
          Ground(other.Ground),
          Chunks(other.Chunks),
          ChunkGrass(other.ChunkGrass) {}

    engine::Transform* PlayerSpawnPoint = nullptr;
    std::vector<PointSpawnChest*> ListPointForChest;
    GrassRenderer* Grass = nullptr;
    LevelGround* Ground = nullptr;
    std::vector<ChunkView*> Chunks;
    GrassForChunk* ChunkGrass = nullptr;  // template under the asset root, shared by levels

    bool IsLoaded() const { return _isLoaded; }

  protected:
    void Start() override { _isLoaded = true; }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<LevelView>(*this);
    }
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    bool _isLoaded = false;
};

}  // namespace battle
