#pragma once
// Builds the result window and the resource information window under the UI canvas, and the
// reward card template under the asset root, for the entry point to publish.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace battle {

class CompleteWindow;
class ResourcesInformationWindow;
class RewardItemInfo;

class RewardWindowsBuilder {
  public:
    struct Result {
        CompleteWindow* completeWindow = nullptr;
        ResourcesInformationWindow* resourcesInformationWindow = nullptr;
    };

    static Result Build(engine::Scene& scene, engine::Transform& canvas);

    static RewardItemInfo& BuildCard(engine::Scene& scene);
    static CompleteWindow& BuildCompleteWindow(engine::Scene& scene, engine::Transform& canvas,
                                               RewardItemInfo& cardTemplate);
    static ResourcesInformationWindow& BuildInformationWindow(engine::Scene& scene,
                                                              engine::Transform& canvas);
};

}  // namespace battle
