#pragma once
// One ring of fire balls, evenly spaced round the ring's centre, turning about its vertical
// axis at `_angel` degrees per second of game time. Each ball is a trigger volume.
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace skills {

class FireBallsSetView final : public engine::ClonableComponent<FireBallsSetView> {
  public:
    // A ring of `count` balls at `height` above `parent`, all at `radius` from the centre.
    static FireBallsSetView& Build(engine::Scene& scene, engine::Transform& parent, int count,
                                   float ballRadius, float height, float radius);

    // Every ball's local position becomes (r, 0, 0) on its own spoke.
    void SetRadius(float radius);
    void SetSpeed(float speed) { _angel = speed; }

    float Speed() const { return _angel; }
    float Radius() const { return _radius; }
    int BallCount() const { return static_cast<int>(_allBalls.size()); }
    const std::vector<engine::Transform*>& Balls() const { return _allBalls; }

  protected:
    void Update() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    std::vector<engine::Transform*> _allBalls;
    engine::Transform* _tr = nullptr;
    float _angel = 0.0f;  // degrees per second
    float _radius = 0.0f;
};

}  // namespace skills
