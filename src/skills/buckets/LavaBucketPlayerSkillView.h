#pragma once
// One thrown bucket and the lava pool where it lands: placed at the hero and turned toward the
// throw, the bucket jumps and spins to the end point; the pool is a trigger that reports the
// monsters entering and leaving it. Pooled; shared by the lava and the magma bucket.
#include "engine/event/Event.h"
#include "engine/promise/Promise.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace skills {

class LavaBucketPlayerSkillView final
    : public engine::ClonableComponent<LavaBucketPlayerSkillView> {
  public:
    static constexpr float JumpHeight = 3.0f;
    static constexpr float FlightSeconds = 1.5f;  // game time
    static constexpr int MinSpin = 360;           // degrees, both included
    static constexpr int MaxSpin = 579;
    static constexpr float HideDelaySeconds = 0.5f;  // game time, after the pool ends

    struct Look {
        float throwDistance = 4.5f;  // world units from the hero to the end point
        float poolRadius = 1.6f;
    };

    LavaBucketPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    // A copy starts idle and without listeners.
    LavaBucketPlayerSkillView(const LavaBucketPlayerSkillView& other)
        : ClonableComponent(other),
          _endPoint(other._endPoint),
          _bucket(other._bucket),
          _lava(other._lava) {
        SetReceivesFrameCallbacks(false);
    }

    engine::Event<int> OnMonsterEnter;  // instance id of the collider's object
    engine::Event<int> OnMonsterExit;

    // An inactive template under the scene's asset root.
    static LavaBucketPlayerSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                    const Look& look);

    // At the player, turned to `rotationAngle` degrees of yaw, bucket and pool hidden. The
    // throw distance is the template's: `range` is not used.
    void Initialize(float range, float rotationAngle, const engine::Transform& player);
    // Resolves when the bucket has landed; a throw cut short never resolves.
    engine::Promise<> LaunchBucket();
    void SpawnLavaPool();
    // Hides the pool and returns the view to its pool half a second later.
    void DestroyLavaPool();

    float RotationAngle() const { return _rotationAngle; }
    bool IsPoolShown() const;
    bool IsBucketFlying() const { return _rotationTween.IsActive(); }
    engine::Transform* EndPoint() const { return _endPoint; }

  protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void LavaEnter(int id) { OnMonsterEnter.Invoke(id); }
    void LavaExit(int id) { OnMonsterExit.Invoke(id); }
    void Landed();

    engine::Transform* _endPoint = nullptr;
    engine::GameObject* _bucket = nullptr;
    engine::GameObject* _lava = nullptr;
    engine::SequenceHandle _rotationTween;
    engine::TweenerHandle _hideCall;
    engine::Promise<> _landing = engine::Promise<>::Resolved();
    float _rotationAngle = 0.0f;
};

}  // namespace skills
