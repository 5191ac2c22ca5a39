#pragma once
// Scene view of the hero: the animators, the rotating body, the destroy-monster volume, the
// three range volumes, the spawn points carried around for monster spawning and the stick.
// References are set when the template is built (PlayerViewBuilder) and repointed on copy.
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Collider;
class Joystick;
class Transform;
}  // namespace engine

namespace battle {

class NearColliderView;
class MidrangeColliderView;
class FarColliderView;

class PlayerView final : public engine::ClonableComponent<PlayerView> {
  public:
    static constexpr int WalkHash = engine::Animator::StringToHash("Walk");
    static constexpr int ShotHash = engine::Animator::StringToHash("Shot");

    PlayerView() { SetReceivesFrameCallbacks(false); }

    engine::Animator* BodyAnimator = nullptr;
    engine::Animator* BowAnimator = nullptr;
    engine::Collider* DestroyMonsterCollider = nullptr;
    engine::Transform* Body = nullptr;  // turned toward the aim or the run direction
    std::vector<engine::Transform*> MonsterSpawnPoints;
    battle::NearColliderView* NearColliderView = nullptr;
    battle::MidrangeColliderView* MidrangeColliderView = nullptr;
    battle::FarColliderView* FarColliderView = nullptr;
    engine::Joystick* Joystick = nullptr;         // the scene's stick; outside the template
    engine::Vector2 LastInput;                    // last stick reading (x, y)
    engine::Handle<engine::Transform> AimTarget;  // empty when none

    // Declares the animator parameters the hero uses ("Walk", "Shot").
    void DeclareAnimatorParameters();
    // Object id of the destroy-monster volume; 0 without one.
    int GetDestroyColliderId() const;

  protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace battle
