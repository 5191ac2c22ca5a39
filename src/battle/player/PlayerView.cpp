/*
 * Gives the hero's animators the parameters they need and repoints the view's references when the
 * hierarchy is cloned, so that a copy works on its own parts and not on the template's.
 */
#include "battle/player/PlayerView.h"

#include "battle/player/RangeColliderViews.h"
#include "engine/physics/Collider.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace battle {

// Each add is guarded by HasParameter, so a second call adds nothing. The bow gets only "Shot".
void PlayerView::DeclareAnimatorParameters() {
    if (BodyAnimator) {
        if (!BodyAnimator->HasParameter(WalkHash))
            BodyAnimator->AddParameter("Walk", engine::AnimatorParameterType::Bool);
        if (!BodyAnimator->HasParameter(ShotHash))
            BodyAnimator->AddParameter("Shot", engine::AnimatorParameterType::Trigger);
    }
    if (BowAnimator && !BowAnimator->HasParameter(ShotHash))
        BowAnimator->AddParameter("Shot", engine::AnimatorParameterType::Trigger);
}

int PlayerView::GetDestroyColliderId() const {
    return DestroyMonsterCollider ? DestroyMonsterCollider->GetObjectId() : 0;
}

// Joystick is not remapped because the stick lies outside the cloned hierarchy. AimTarget is
// cleared, so a copy starts without a target.
void PlayerView::RemapReferences(const engine::CloneMap& map) {
    BodyAnimator = map.Remap(BodyAnimator);
    BowAnimator = map.Remap(BowAnimator);
    DestroyMonsterCollider = map.Remap(DestroyMonsterCollider);
    Body = map.Remap(Body);
    for (auto*& point : MonsterSpawnPoints) point = map.Remap(point);
    NearColliderView = map.Remap(NearColliderView);
    MidrangeColliderView = map.Remap(MidrangeColliderView);
    FarColliderView = map.Remap(FarColliderView);
    AimTarget = {};
}

}  // namespace battle
