#pragma once
// One square of a level's chunk grid, a trigger volume: it shows the level's grass while the
// hero ("Player") stands in it and sends the grass back to the pool when the hero leaves.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class CloneMap;
}

namespace battle {

class GrassForChunk;
class LevelView;

class ChunkView final : public engine::Component {
  public:
    static constexpr const char* PlayerTag = "Player";

    ChunkView() { SetReceivesFrameCallbacks(false); }
    ChunkView(const ChunkView& other) : engine::Component(other), _levelView(other._levelView) {
        SetReceivesFrameCallbacks(false);
    }

    LevelView* GetLevelView() const { return _levelView; }
    void SetLevelView(LevelView* levelView) { _levelView = levelView; }
    // The grass shown now; null while the hero is elsewhere.
    GrassForChunk* GetGrass() const { return _grass.Get(); }

    void PlayerEnter();
    void PlayerExit();
    // The level leaves the map: the grass goes back to the pool (a deactivated chunk hears no
    // exit of its own).
    void ReleaseGrass();

  protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ChunkView>(*this);
    }
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    LevelView* _levelView = nullptr;
    engine::Handle<GrassForChunk> _grass;
};

}  // namespace battle
