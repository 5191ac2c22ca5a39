/*
 * Turns trigger contacts into OnEnter and OnExit events that carry the point itself, ignoring
 * colliders without the hero's tag.
 */
#include "battle/level/PointSpawnChest.h"

#include "engine/physics/Collider.h"

namespace battle {

void PointSpawnChest::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(PlayerTag)) OnEnter.Invoke(*this);
}

void PointSpawnChest::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(PlayerTag)) OnExit.Invoke(*this);
}

}  // namespace battle
