#pragma once
// Builds the settings window and the language and controls lists by code on the UI canvas,
// all starting hidden; build the lists after the settings window so that they draw over it.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace services {

class ControlsWindow;
class LanguageWindow;
class SettingsWindow;

class SettingsWindowsBuilder {
  public:
    static SettingsWindow& BuildSettingsWindow(engine::Scene& scene, engine::Transform& canvas);
    // One toggle per language, in LangKey order, one of a group that cannot be switched off.
    static LanguageWindow& BuildLanguageWindow(engine::Scene& scene, engine::Transform& canvas);
    // A row per keyboard action with a button for each of its keys.
    static ControlsWindow& BuildControlsWindow(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace services
