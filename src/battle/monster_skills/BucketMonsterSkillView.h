#pragma once
// A thrown bucket and the lava pool it leaves: pooled, placed at the boss; the bucket child
// jumps to the hero, then the pool (the root's trigger) shows where the hero stood.
#include <functional>
#include <vector>

#include "battle/monster_skills/MonsterSkillTriggerView.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class Collider;
class CloneMap;
class GameObject;
class Transform;
class TweenService;
}  // namespace engine

namespace skills {

class BucketMonsterSkillView final
    : public engine::ClonableComponent<BucketMonsterSkillView, MonsterSkillTriggerView> {
  public:
    static constexpr float JumpHeight = 3.0f;         // world units above the straight path
    static constexpr float ThrowSeconds = 1.5f;       // game time
    static constexpr float PoolFadeSeconds = 0.5f;    // particles stop, then the pool goes
    static constexpr float DefaultLavaRadius = 2.0f;  // world units
    static constexpr int ParticleCount = 2;

    BucketMonsterSkillView() = default;
    BucketMonsterSkillView(const BucketMonsterSkillView& other) = default;

    // Root (pool trigger, off until the pool shows) with "Bucket" and "Lava" children; the
    // pool carries "LavaParticles" children whose animators play while it burns.
    static BucketMonsterSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                 float lavaRadius);

    // Aims the next throw; hides the bucket and the pool.
    void Prepare(engine::Transform& endPoint, engine::Vector3 positionForLava);
    // Stops an earlier throw, shows the bucket and jumps it to the end point's current
    // position, spinning to (0, spin, spin) degrees. `onLanded` runs when it arrives, after
    // the bucket is hidden and put back at the root.
    void Throw(engine::TweenService& tweens, float spin, std::function<void()> onLanded);
    // The pool at the aimed position, trigger on, particles playing.
    void ShowLava();
    // Stops the throw and the particles and the trigger; PoolFadeSeconds later (game time)
    // hides the pool and returns the view to its pool. Without tweens it goes at once.
    void DestroyLava(engine::TweenService* tweens);

    bool IsBucketShown() const;
    bool IsLavaShown() const;
    bool IsDestroying() const { return _destroying; }
    engine::Vector3 GetPositionForLava() const { return _positionForLava; }
    engine::Transform* GetBucket() const { return _bucket; }

  protected:
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void SetParticles(bool playing);
    void Recycle();

    engine::Transform* _bucket = nullptr;
    engine::GameObject* _lava = nullptr;
    std::vector<engine::Animator*> _particles;
    engine::Collider* _poolTrigger = nullptr;
    engine::SequenceHandle _rotationTween;
    engine::TweenerHandle _destroyCall;
    engine::Handle<engine::Transform> _endPoint;
    engine::Vector3 _positionForLava;
    bool _destroying = false;
};

}  // namespace skills
