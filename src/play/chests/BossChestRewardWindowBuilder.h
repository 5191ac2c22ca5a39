#pragma once
// Builds the chest reward window under the UI canvas: the closed chest with its hint and open
// button, the opened group with the skill plate, three skill slots and the close button.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace battle {

class BossChestRewardWindow;

class BossChestRewardWindowBuilder {
  public:
    // Starts hidden.
    static BossChestRewardWindow& Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace battle
