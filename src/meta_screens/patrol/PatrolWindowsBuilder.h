#pragma once
// Builds the patrol screen and its payout window under the UI canvas; the payout entries use
// the reward card template of the battle's result window.
namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace battle {
class RewardItemInfo;
}

namespace meta_screens {

class MainPatrolWindow;
class PatrolTakeWindow;

class PatrolWindowsBuilder {
  public:
    struct Result {
        MainPatrolWindow* mainPatrolWindow = nullptr;
        PatrolTakeWindow* patrolTakeWindow = nullptr;
    };

    static Result Build(engine::Scene& scene, engine::Transform& canvas,
                        battle::RewardItemInfo& entryTemplate);
    static MainPatrolWindow& BuildMainWindow(engine::Scene& scene, engine::Transform& canvas);
    static PatrolTakeWindow& BuildTakeWindow(engine::Scene& scene, engine::Transform& canvas,
                                             battle::RewardItemInfo& entryTemplate);
};

}  // namespace meta_screens
