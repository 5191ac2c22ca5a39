/*
 * Lends one pooled patch of grass to a chunk while the player's collider is inside its trigger;
 * the handle to that patch decides whether an enter spawns anything and whether a release has
 * anything to give back.
 */
#include "battle/level/ChunkView.h"

#include "battle/level/GrassForChunk.h"
#include "battle/level/LevelView.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace battle {

void ChunkView::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(PlayerTag)) PlayerEnter();
}

void ChunkView::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(PlayerTag)) PlayerExit();
}

void ChunkView::PlayerEnter() {
    engine::Log::Info("Player enter");
    if (_grass || !_levelView || !_levelView->ChunkGrass) return;
    engine::Transform& own = GetTransform();
    GrassForChunk* grass = core::ObjectPoolExtensions::Spawn(*_levelView->ChunkGrass, &own);
    if (!grass) return;
    // The chunk is scaled to its edge length; the grass keeps its own size.
    const float scaleX = own.LocalScale().x;
    // LevelCreator scales chunks evenly, so x stands for all axes: an edge of 50 gives 0.02, and
    // 50 * 0.02 brings the grass back to 1.
    const float inverse = scaleX != 0.0f ? 1.0f / scaleX : 1.0f;
    grass->GetTransform().SetLocalScale({inverse, inverse, inverse});
    _grass = grass;
}

void ChunkView::PlayerExit() {
    ReleaseGrass();
}

void ChunkView::ReleaseGrass() {
    GrassForChunk* grass = _grass.Get();
    _grass = nullptr;
    if (grass) core::ObjectPoolExtensions::Recycle(grass);
}

// A cloned chunk still points at the template's level until this redirects it to the copy.
void ChunkView::RemapReferences(const engine::CloneMap& map) {
    _levelView = map.Remap(_levelView);
}

}  // namespace battle
