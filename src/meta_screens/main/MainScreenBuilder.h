#pragma once
// Builds the lobby's windows by code under the UI canvas: the main screen first (under every
// other screen), the panel above with its two lower strips after the lobby's screens (over
// them, under the pause and loading windows).
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace meta_screens {

class AbovePanel;
class BackMenuAbovePanel;
class MainButtonsAbovePanel;
class MainScreenUI;

class MainScreenBuilder {
  public:
    struct Panels {
        AbovePanel* abovePanel = nullptr;
        MainButtonsAbovePanel* mainButtons = nullptr;
        BackMenuAbovePanel* backMenu = nullptr;
    };

    static Panels BuildPanels(engine::Scene& scene, engine::Transform& canvas);

    static MainScreenUI& BuildMainScreen(engine::Scene& scene, engine::Transform& canvas);
    static AbovePanel& BuildAbovePanel(engine::Scene& scene, engine::Transform& canvas);
    static MainButtonsAbovePanel& BuildMainButtons(engine::Scene& scene, engine::Transform& canvas);
    static BackMenuAbovePanel& BuildBackMenu(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace meta_screens
