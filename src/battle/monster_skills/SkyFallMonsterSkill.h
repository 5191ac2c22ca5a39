#pragma once
// Boss skill: after a charge the boss leaps into the sky, marks the spot where the hero stands,
// hangs, and falls onto the mark; a hero still inside the landing zone takes three times the
// boss's damage.
#include <memory>

#include "battle/monster_skills/MonsterSkillBase.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace skills {

class MonsterSpawnPointView;
class SkyFallMonsterSkillView;

class SkyFallMonsterSkill final : public MonsterSkillBase {
  public:
    static constexpr float DamageFactor = 3.0f;
    static constexpr float FlyHeight = 20.0f;   // world units
    static constexpr float JumpSeconds = 1.0f;  // game time, out-quart
    static constexpr float FallSeconds = 1.0f;  // game time, in-quart
    static constexpr float MarkRadius = 3.0f;

    // Reads "skillCooldown", "chargeTime", "flyTime" (seconds, >= 0) and the optional
    // "skillView": {"radius": landing zone radius}.
    static std::unique_ptr<SkyFallMonsterSkill> Load(const content::ConfigNode& node);
    static std::unique_ptr<SkyFallMonsterSkill> Create(float skillCooldown, float chargeTime,
                                                       float flyTime, float radius);

    const char* TypeName() const override { return "SkyFallMonsterSkill"; }
    void BuildViews(engine::Scene& scene) override;
    engine::Promise<> UseSkill(battle::IMonster& monster) override;

    bool IsUsingSkill() const { return _isUsingSkill; }
    bool IsPlayerInsideWave() const { return _isPlayerInsideWave; }
    MonsterSpawnPointView* GetTargetView() const { return _targetView.Get(); }
    SkyFallMonsterSkillView* GetSkillView() const { return _skillView.Get(); }

  protected:
    void OnStop() override;
    bool IsCounterHeld() const override { return _isUsingSkill; }

  private:
    void Jump();
    void AtTop(engine::Vector3 top);
    void Fall();
    void FollowBoss();
    void Land(engine::Vector3 point);
    void ClearViews();
    void Listen(SkyFallMonsterSkillView& view, bool listen);
    void PlayerEnter() { _isPlayerInsideWave = true; }
    void PlayerExit() { _isPlayerInsideWave = false; }

    SkyFallMonsterSkillView* _skillViewTemplate = nullptr;
    MonsterSpawnPointView* _targetViewTemplate = nullptr;
    float _chargeTime = 1.0f;
    float _flyTime = 1.0f;
    float _radius = 3.0f;
    bool _isUsingSkill = false;
    bool _isPlayerInsideWave = false;
    engine::TweenerHandle _skyFallTween;  // the step under way: a wait or a move
    engine::Handle<MonsterSpawnPointView> _targetView;
    engine::Handle<SkyFallMonsterSkillView> _skillView;
};

}  // namespace skills
