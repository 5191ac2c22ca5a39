#pragma once
// The lobby's 3D backdrop (a glade with trees round the hero's camp): on during the meta game,
// off during battles.
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace battle {

class LobbyScene final : public engine::Component {
  public:
    static constexpr int GroundSize = 16;  // tiles per edge

    LobbyScene() { SetReceivesFrameCallbacks(false); }

    void TurnOnScene();
    void TurnOffScene();
    bool IsSceneOn() const;

    // The backdrop object that is switched; set by Build.
    engine::GameObject* Backdrop = nullptr;

    // "LobbyScene" at the scene's top level with its backdrop, switched on.
    static LobbyScene& Build(engine::Scene& scene);
};

}  // namespace battle
