/*
 * Keeps at most one level placed at a time, and everything handed out about it points into that
 * pooled copy. SpawnLevel first clears the previous battle, then takes a copy from the pool,
 * caches its spawn points and schedules a single frame-rate check. QuitBattle drops those cached
 * pointers and returns the copy, so callers must fetch them again after each spawn. The battle
 * counter and the lifetime token keep a delayed check from touching a later level or a destroyed
 * controller.
 */
#include "battle/level/LevelController.h"

#include "battle/bosses/BossCageView.h"
#include "battle/chapters/Chapter.h"
#include "battle/chapters/MonsterSpawnConfig.h"
#include "battle/level/ChunkView.h"
#include "battle/level/GrassForChunk.h"
#include "battle/level/GrassRenderer.h"
#include "battle/level/LevelView.h"
#include "battle/level/MainNavigationMesh.h"
#include "battle/units/FpsController.h"
#include "container/EngineObjectContainer.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace battle {

LevelController::LevelController(olm::quillon::EngineObjectContainer& engineObjects,
                                 FpsController& fpsController)
    : _engineObjects(engineObjects), _fpsController(fpsController) {}

LevelController::~LevelController() = default;

engine::Transform* LevelController::NavigationRoot() const {
    MainNavigationMesh* mesh = nullptr;
    return _engineObjects.TryGetObject(mesh) ? &mesh->GetTransform() : nullptr;
}

void LevelController::SpawnLevel(const Chapter& chapter) {
    // This runs before any early return, so a failed spawn leaves no level placed rather than the
    // old one.
    QuitBattle();
    engine::Transform* root = NavigationRoot();
    if (!root) return;
    if (!chapter.LevelView) {
        engine::Log::Error("level: chapter " + std::to_string(chapter.ChapterNumber) +
                           " has no level template");
        return;
    }
    // One copy per level kind, reused battle after battle: cloning a level happens once.
    core::ObjectPoolExtensions::CreatePool(*chapter.LevelView, 1);
    // Chunk grass is optional; without it ChunkView::PlayerEnter shows nothing.
    if (chapter.LevelView->ChunkGrass)
        core::ObjectPoolExtensions::CreatePool(*chapter.LevelView->ChunkGrass, 1);
    LevelView* level = core::ObjectPoolExtensions::Spawn(*chapter.LevelView, root);
    if (!level) return;
    _level = level;
    _playerSpawnPoint = level->PlayerSpawnPoint;
    _chestSpawnPoints = level->ListPointForChest;
    // A reused copy may have been lowered in an earlier battle.
    if (level->Grass) level->Grass->SetCastShadows(true);

    // The delayed call keeps this number. If battle 1 ends early and battle 2 is placed before the
    // delay is over, the first check arrives with 1, finds 2 and leaves the new level alone.
    const int battle = ++_battle;
    engine::Scene& scene = level->GetScene();
    if (!scene.HasEngine()) return;
    scene.GetEngine().GetTweens().DelayedCall(
        QualityCheckDelay,
        [this, battle, alive = std::weak_ptr<char>(_lifetime)] {
            if (!alive.expired()) CheckQuality(battle);
        },
        true);
}

void LevelController::CheckQuality(int battle) {
    LevelView* level = _level.Get();
    if (battle != _battle || !level || !level->Grass) return;
    if (_fpsController.AverageFps() < FpsController::LowFpsThreshold)
        level->Grass->SetCastShadows(false);
}

BossCageView* LevelController::SpawnCage(const MonsterSpawnConfig& currentBossConfig,
                                         engine::Vector3 playerPosition) {
    engine::Transform* root = NavigationRoot();
    if (!root || !currentBossConfig.CageView) return nullptr;
    // The mesh stays at the origin, so the hero's world position is local to it.
    return BossCageView::Spawn(*currentBossConfig.CageView, root, playerPosition);
}

// LevelView sets its flag in Start and has no code that clears it, so a copy that ran in an
// earlier battle counts as ready as soon as it is placed again.
bool LevelController::IsLevelSpawnedAndReady() const {
    LevelView* level = _level.Get();
    return level && level->IsLoaded();
}

void LevelController::QuitBattle() {
    LevelView* level = _level.Get();
    _level = nullptr;
    _playerSpawnPoint = nullptr;
    _chestSpawnPoints.clear();
    if (!level) return;
    // The grass hangs under the chunks, so it must return to its own pool before the level goes
    // back, or it would leave with the level.
    for (ChunkView* chunk : level->Chunks)
        if (chunk) chunk->ReleaseGrass();
    core::ObjectPoolExtensions::Recycle(level);
}

}  // namespace battle
