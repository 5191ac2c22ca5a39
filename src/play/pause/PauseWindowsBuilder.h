#pragma once
// Builds the pause, level-up and battle tutorial windows' widget trees by code on the UI
// canvas, all starting hidden.
namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace skills {

class BattleTutorialWindow;
class LevelUpWindow;
class PauseWindow;
class PlayerSkillListConfig;

class PauseWindowsBuilder {
  public:
    static constexpr int CellsPerList = 6;  // owned-skill cells and icons per list
    static constexpr int StarsPerCell = 5;
    static constexpr int MinRombs = 5;

    static PauseWindow& BuildPauseWindow(engine::Scene& scene, engine::Transform& canvas);
    // One rhomb per level of the highest-levelled configured skill, at least MinRombs.
    static LevelUpWindow& BuildLevelUpWindow(engine::Scene& scene, engine::Transform& canvas,
                                             const PlayerSkillListConfig& skills);
    static BattleTutorialWindow& BuildBattleTutorialWindow(engine::Scene& scene,
                                                           engine::Transform& canvas);
    static int RombCount(const PlayerSkillListConfig& skills);
};

}  // namespace skills
