#pragma once
// Boss skill: throws a bucket at the hero that leaves a lava pool where the hero stood; the
// hero standing in a pool is burnt once per `_timeBetweenDamage` seconds for the boss's damage.
#include <memory>
#include <vector>

#include "battle/monster_skills/MonsterSkillBase.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace skills {

class BucketMonsterSkillView;

class BucketMonsterSkill final : public MonsterSkillBase {
  public:
    static constexpr float LavaDamageFactor = 1.0f;
    static constexpr int MinSpin = 360;  // degrees, drawn in [MinSpin, MaxSpinExclusive)
    static constexpr int MaxSpinExclusive = 580;

    // Reads "skillCooldown", "timeBetweenDamage", "lavaLifeTime" (seconds, > 0) and the
    // optional "skillView": {"radius": pool radius}. Null with the fault in the reader.
    static std::unique_ptr<BucketMonsterSkill> Load(const content::ConfigNode& node);
    // For tests and tools.
    static std::unique_ptr<BucketMonsterSkill> Create(float skillCooldown, float timeBetweenDamage,
                                                      float lavaLifeTime, float lavaRadius);

    const char* TypeName() const override { return "BucketMonsterSkill"; }
    void BuildViews(engine::Scene& scene) override;
    engine::Promise<> UseSkill(battle::IMonster& monster) override;

    bool IsPlayerInLava() const { return _isPlayerInLava; }
    bool IsLavaSpawned() const { return _lavaSpawned; }
    int BucketCount() const { return static_cast<int>(_allBuckets.size()); }
    BucketMonsterSkillView* GetSkillView() const { return _skillView; }

  protected:
    void OnStop() override;
    void BeforeCooldownCount() override;

  private:
    struct ThrownBucket {
        engine::Handle<BucketMonsterSkillView> view;
        engine::TweenerHandle lifetime;  // the pool's end, game time
    };

    void Landed(BucketMonsterSkillView& view);
    void EndLava(BucketMonsterSkillView* view);
    void PlayerEnter() { _isPlayerInLava = true; }
    void PlayerExit() { _isPlayerInLava = false; }
    void Listen(BucketMonsterSkillView& view, bool listen);
    ThrownBucket* Find(const BucketMonsterSkillView* view);

    BucketMonsterSkillView* _skillView = nullptr;  // template
    float _timeBetweenDamage = 1.0f;
    float _lavaLifeTime = 5.0f;
    float _lavaRadius = 2.0f;
    float _elapsedLavaDamageTime = 0.0f;
    bool _lavaSpawned = false;
    bool _isPlayerInLava = false;
    std::vector<ThrownBucket> _allBuckets;
};

}  // namespace skills
