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
struct GameAssets;
}  // namespace flow

namespace content {

struct GameSceneResult {
    flow::EntryPoint* entryPoint = nullptr;  // null when the content is broken
    std::string error;                       // names the file, the JSON path and the fault
};

class GameScene {
  public:
    // The folder that holds the configuration assets this build was made with.
    static std::filesystem::path DefaultContentDirectory();
    // Reads and validates every configuration asset in `dir`; false with the first fault.
    static bool LoadAssets(const std::filesystem::path& dir, flow::GameAssets& assets,
                           std::string& error);
    // The view templates under the scene's asset root, from assets already loaded.
    static bool BuildTemplates(engine::Scene& scene, const std::filesystem::path& dir,
                               flow::GameAssets& assets, std::string& error);
    // Builds everything and announces the scene as loaded; on bad content builds nothing.
    static GameSceneResult Build(engine::Scene& scene, const std::filesystem::path& contentDir);
};

}  // namespace content
