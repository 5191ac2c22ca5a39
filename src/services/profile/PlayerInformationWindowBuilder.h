#pragma once
// Builds the profile window, its rename dialog and the two list-element templates by code on
// the 1080x1920 canvas, for the entry point to publish.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace services {

class AvatarFrameConfig;
class PlayerInformationWindow;

class PlayerInformationWindowBuilder {
  public:
    static constexpr float ElementSize = 150.0f;

    // The config must outlive the window. The templates go under the scene's asset root.
    static PlayerInformationWindow& Build(engine::Scene& scene, engine::Transform& canvas,
                                          const AvatarFrameConfig& config);
};

}  // namespace services
