#pragma once
// Builds the hero view template under the scene's asset root from PlayerViewSettings: root
// (body sphere, PlayerView), "Body" (body animator), "Bow" (bow animator), the "Near",
// "Midrange", "Far" and "Destroy" volumes, and one "SpawnPoint" child per spawn point.
namespace engine {
class Scene;
}

namespace battle {

class PlayerView;
class PlayerViewSettings;

class PlayerViewBuilder {
  public:
    static PlayerView& Build(engine::Scene& scene, const PlayerViewSettings& settings);
};

}  // namespace battle
