/*
 * Swaps the pointers that a copied LevelView took from its source for their counterparts in the
 * copy; ChunkGrass is left out because levels share that one template.
 */
#include "battle/level/LevelView.h"

#include "battle/level/ChunkView.h"
#include "battle/level/GrassRenderer.h"
#include "battle/level/LevelGround.h"
#include "battle/level/PointSpawnChest.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace battle {

void LevelView::RemapReferences(const engine::CloneMap& map) {
    PlayerSpawnPoint = map.Remap(PlayerSpawnPoint);
    for (PointSpawnChest*& point : ListPointForChest) point = map.Remap(point);
    Grass = map.Remap(Grass);
    Ground = map.Remap(Ground);
    for (ChunkView*& chunk : Chunks) chunk = map.Remap(chunk);
}

}  // namespace battle
