#pragma once
// Names a UI button by where it sits in the scene: each object's name and index under its
// parent, root first ("Canvas#2/LevelUpWindow#0/SkillButton#1"), so a replay can press the
// same button in a scene built the same way. Resolving checks both name and index.
#include <string>
#include <string_view>

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace battle {

class ButtonPath {
  public:
    static std::string Of(const engine::Button& button);
    // The active button at `path`, or null.
    static engine::Button* Find(const engine::Scene& scene, std::string_view path);
};

}  // namespace battle
