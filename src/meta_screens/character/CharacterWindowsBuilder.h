#pragma once
// Builds the character screens under the UI canvas: the frame with the tabs, the items tab
// with its six slots, the stats tab and the piece info window, for the entry point to publish.
// Laid out between the lobby's top panel (250 units) and bottom menu (220 units).
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace meta_screens {

class CharacterItemInfoWindow;
class CharacterItemsWindow;
class CharacterMainWindow;
class CharacterStatsWindow;

class CharacterWindowsBuilder {
  public:
    struct Result {
        CharacterMainWindow* characterMainWindow = nullptr;
        CharacterItemsWindow* characterItemsWindow = nullptr;
        CharacterStatsWindow* characterStatsWindow = nullptr;
        CharacterItemInfoWindow* characterItemInfoWindow = nullptr;
    };

    // Extra parameter lines of the info window: one per upgrade up to Legendary, and one more.
    static constexpr int ParameterLines = 5;

    static Result Build(engine::Scene& scene, engine::Transform& canvas);

    static CharacterMainWindow& BuildMainWindow(engine::Scene& scene, engine::Transform& canvas);
    static CharacterItemsWindow& BuildItemsWindow(engine::Scene& scene, engine::Transform& canvas);
    static CharacterStatsWindow& BuildStatsWindow(engine::Scene& scene, engine::Transform& canvas);
    static CharacterItemInfoWindow& BuildItemInfoWindow(engine::Scene& scene,
                                                        engine::Transform& canvas);
};

}  // namespace meta_screens
