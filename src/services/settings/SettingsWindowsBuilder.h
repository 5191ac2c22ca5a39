#pragma once
// Builds the settings window and the language list by code on the UI canvas, both starting
// hidden; build the language list after the settings window so that it draws over it.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace services {

class LanguageWindow;
class SettingsWindow;

class SettingsWindowsBuilder {
  public:
    static SettingsWindow& BuildSettingsWindow(engine::Scene& scene, engine::Transform& canvas);
    // One toggle per language, in LangKey order, one of a group that cannot be switched off.
    static LanguageWindow& BuildLanguageWindow(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace services
