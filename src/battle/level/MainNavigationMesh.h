#pragma once
// The scene object that holds the battle's ground: the placed level and the boss arenas are
// its children. Its two surfaces stand for the common and the boss navigation areas; nothing
// is baked and nothing moves by them (units walk straight at their targets).
#include "engine/scene/Component.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace battle {

class MainNavigationMesh final : public engine::ClonableComponent<MainNavigationMesh> {
  public:
    MainNavigationMesh() { SetReceivesFrameCallbacks(false); }

    engine::Transform* CommonSurface = nullptr;
    engine::Transform* BossSurface = nullptr;

    // "MainNavigationMesh" at the scene's top level with its two surfaces.
    static MainNavigationMesh& Build(engine::Scene& scene);
};

}  // namespace battle
