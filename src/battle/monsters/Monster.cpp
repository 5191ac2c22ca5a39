/*
 * Ties a monster to its view's destroy-collider exit: Init subscribes, the first exit unsubscribes
 * and passes the monster on to its own listeners, and the destructor unsubscribes if no exit came.
 */
#include "battle/monsters/Monster.h"

#include "battle/monsters/MonsterView.h"
#include "engine/random/Random.h"

namespace battle {

Monster::~Monster() {
    // A pooled view outlives this monster: leave no handler pointing at freed memory.
    if (MonsterView* view = _view.Get())
        view->OnDestroyColliderExit.Remove<&Monster::DestroyColliderExit>(this);
}

void Monster::SetDestroyColliderID(int destroyColliderID) {
    if (MonsterView* view = _view.Get()) view->DestroyColliderId = destroyColliderID;
}

void Monster::Init(core::GlobalTimer& globalTimer, engine::Vector3 spawnPoint,
                   engine::Transform* target) {
    MonsterView* view = InitUnit(globalTimer, spawnPoint, target);
    if (!view) return;
    view->OnDestroyColliderExit.Add<&Monster::DestroyColliderExit>(this);
    // Scales the speed already set: 2 becomes something from 1 to 2.4, and another Init would roll
    // from that result.
    _speed = engine::Random::Range(MinSpeedRoll * _speed, MaxSpeedRoll * _speed);
    // InitUnit synced the unrolled speed, so a bound board entry needs the new one.
    SyncChase();
    view->SetAgentEnabled(false);
}

void Monster::DestroyColliderExit() {
    if (MonsterView* view = _view.Get())
        view->OnDestroyColliderExit.Remove<&Monster::DestroyColliderExit>(this);
    OnDestroyColliderExit.Invoke(*this);
}

}  // namespace battle
