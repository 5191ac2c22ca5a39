#pragma once
// Builds the game's one scene from content: the UI root and its windows, the scene parents,
// the configuration assets, and the entry point that publishes them.
#include <filesystem>
#include <string>

namespace engine {
class Scene;
}
namespace flow {
class EntryPoint;
}

namespace content {

struct GameSceneResult {
    flow::EntryPoint* entryPoint = nullptr;  // null when the content is broken
    std::string error;                       // names the file, the JSON path and the fault
};

class GameScene {
  public:
    // The folder that holds the configuration assets this build was made with.
    static std::filesystem::path DefaultContentDirectory();
    // Builds everything and announces the scene as loaded; on bad content builds nothing.
    static GameSceneResult Build(engine::Scene& scene, const std::filesystem::path& contentDir);
};

}  // namespace content
