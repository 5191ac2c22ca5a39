#pragma once
// Builds the tutorial's overlay (its own canvas drawn over the UI) and its manager, and binds
// the authored missions to the windows and buttons of the scene by their object names.
#include <string>

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace services {

class TutorialConfig;
class TutorialManager;

class TutorialBuilder {
  public:
    // Draws over every canvas of sorting order below it.
    static constexpr int OverlaySortingOrder = 10;

    // Windows are looked for under `uiRoot`, so build it after every window a mission names.
    // Null with "<file>: <path>: ..." when a mission names a window or button that is not
    // there; nothing is built then. A switched-off tutorial is checked the same way and
    // builds nothing: null with no error.
    static TutorialManager* Build(engine::Scene& scene, engine::Transform& uiRoot,
                                  const TutorialConfig& config, std::string& error);
};

}  // namespace services
