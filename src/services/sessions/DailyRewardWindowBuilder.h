#pragma once
// Builds the daily calendar window under the UI canvas: one day tile per calendar day in a
// column, and a close button.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace services {

class DailyRewardWindow;

class DailyRewardWindowBuilder {
  public:
    static DailyRewardWindow& Build(engine::Scene& scene, engine::Transform& canvas, int days);
};

}  // namespace services
