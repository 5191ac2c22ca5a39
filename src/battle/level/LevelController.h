#pragma once
// Places the chapter's level at battle start under the main navigation mesh, says when it is
// ready, lowers grass quality on slow devices, places boss arenas and returns the level to the
// pool at battle end.
#include <memory>
#include <vector>

#include "container/Inject.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class BossCageView;
class Chapter;
class FpsController;
class LevelView;
class MonsterSpawnConfig;
class PointSpawnChest;

class LevelController {
  public:
    // Real seconds after placing a level before the frame rate decides the grass quality.
    static constexpr float QualityCheckDelay = 3.0f;
    QUILLON_INJECT(LevelController, olm::quillon::EngineObjectContainer& engineObjects,
                   FpsController& fpsController);
    ~LevelController();
    LevelController(const LevelController&) = delete;
    LevelController& operator=(const LevelController&) = delete;

    // The chapter's level from the pool at the origin of the navigation mesh. Nothing without
    // the mesh in the scene or a level template for the chapter (logged).
    void SpawnLevel(const Chapter& chapter);
    // A level is placed and has run its first frame.
    bool IsLevelSpawnedAndReady() const;
    // The level goes back to the pool with its grass.
    void QuitBattle();
    // The boss's arena from the pool under the navigation mesh, 4.5 units ahead of
    // `playerPosition`; null without a cage template or the mesh.
    BossCageView* SpawnCage(const MonsterSpawnConfig& currentBossConfig,
                            engine::Vector3 playerPosition);

    // Null while no level is placed.
    engine::Transform* GetPlayerSpawnPoint() const { return _playerSpawnPoint; }
    // Empty while no level is placed.
    const std::vector<PointSpawnChest*>& GetChestSpawnPoints() const { return _chestSpawnPoints; }
    LevelView* GetLevel() const { return _level.Get(); }

  private:
    void CheckQuality(int battle);
    engine::Transform* NavigationRoot() const;

    olm::quillon::EngineObjectContainer& _engineObjects;
    FpsController& _fpsController;
    engine::Handle<LevelView> _level;
    engine::Transform* _playerSpawnPoint = nullptr;
    std::vector<PointSpawnChest*> _chestSpawnPoints;
    int _battle = 0;  // counts placed levels, so a late quality check finds its own level
    // The quality check's delayed call checks it, as it may run after the controller.
    std::shared_ptr<char> _lifetime = std::make_shared<char>();
};

}  // namespace battle
