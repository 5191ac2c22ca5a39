#pragma once
// Boss skill: the boss stands still while a wave grows around it for `_chargeTime` seconds;
// a hero inside the wave when it stops growing takes twice the boss's damage.
#include <memory>

#include "battle/monster_skills/MonsterSkillBase.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace skills {

class ShockWaveMonsterSkillView;

class ShockWaveMonsterSkill final : public MonsterSkillBase {
  public:
    static constexpr float DamageFactor = 2.0f;
    static constexpr float ChargeSpeedFactor = 0.00001f;  // the boss almost stops
    static constexpr float ReleaseSpeedFactor = 100000.0f;

    // Reads "skillCooldown", "chargeTime" (seconds, > 0), "scaleFactor" (> 0) and the
    // optional "skillView": {"radius": radius at scale 1}.
    static std::unique_ptr<ShockWaveMonsterSkill> Load(const content::ConfigNode& node);
    static std::unique_ptr<ShockWaveMonsterSkill> Create(float skillCooldown, float chargeTime,
                                                         float scaleFactor, float radius);

    const char* TypeName() const override { return "ShockWaveMonsterSkill"; }
    void BuildViews(engine::Scene& scene) override;
    engine::Promise<> UseSkill(battle::IMonster& monster) override;

    bool IsCharging() const { return _isCharging; }
    bool IsPlayerInsideWave() const { return _isPlayerInsideWave; }
    ShockWaveMonsterSkillView* GetActiveWave() const { return _wave.Get(); }

  protected:
    void OnStop() override;
    bool IsCounterHeld() const override { return _isCharging; }

  private:
    void GrowthEnded();
    void Listen(ShockWaveMonsterSkillView& view, bool listen);
    void PlayerEnter() { _isPlayerInsideWave = true; }
    void PlayerExit() { _isPlayerInsideWave = false; }

    ShockWaveMonsterSkillView* _skillView = nullptr;  // template
    float _chargeTime = 1.0f;
    float _scaleFactor = 5.0f;
    float _radius = 1.0f;
    bool _isCharging = false;
    bool _isPlayerInsideWave = false;
    engine::Handle<ShockWaveMonsterSkillView> _wave;
    engine::TweenerHandle _growth;
};

}  // namespace skills
