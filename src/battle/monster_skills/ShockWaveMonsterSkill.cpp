/*
 * Runs the shock wave from charge to hit. UseSkill slows the boss, spawns a pooled wave at its
 * position and scales it up; the wave's enter and exit events keep _isPlayerInsideWave current,
 * and GrowthEnded gives the boss its release factor and hits the hero if that flag is set. OnStop
 * ends a use early without a hit. Both endings unsubscribe from the wave before recycling it, and
 * BuildViews must come before the first use to supply the template.
 */
#include "battle/monster_skills/ShockWaveMonsterSkill.h"

#include "battle/monster_skills/ShockWaveMonsterSkillView.h"
#include "battle/monsters/IMonster.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace skills {

std::unique_ptr<ShockWaveMonsterSkill> ShockWaveMonsterSkill::Load(
    const content::ConfigNode& node) {
    auto skill = std::make_unique<ShockWaveMonsterSkill>();
    skill->LoadCommon(node);
    const content::ConfigNode charge = node["chargeTime"];
    const content::ConfigNode scale = node["scaleFactor"];
    skill->_chargeTime = charge.AsFloat();
    skill->_scaleFactor = scale.AsFloat();
    const content::ConfigNode view = node.Optional("skillView");
    skill->_radius = static_cast<float>(
        view.Optional("radius").AsDouble(ShockWaveMonsterSkillView::DefaultRadius));
    // Written as !(x > 0) instead of x <= 0 so that NaN is refused as well.
    if (charge.Exists() && !(skill->_chargeTime > 0.0f)) charge.Fail("more than 0 seconds");
    if (scale.Exists() && !(skill->_scaleFactor > 0.0f)) scale.Fail("a scale above 0");
    // Needs no Exists() test: an absent radius becomes DefaultRadius, 1, and passes, so only a
    // configured value can fail.
    if (!(skill->_radius > 0.0f)) view["radius"].Fail("a radius above 0");
    return skill;
}

std::unique_ptr<ShockWaveMonsterSkill> ShockWaveMonsterSkill::Create(float skillCooldown,
                                                                     float chargeTime,
                                                                     float scaleFactor,
                                                                     float radius) {
    auto skill = std::make_unique<ShockWaveMonsterSkill>();
    skill->_skillCooldown = skillCooldown;
    skill->_chargeTime = chargeTime;
    skill->_scaleFactor = scaleFactor;
    skill->_radius = radius;
    return skill;
}

void ShockWaveMonsterSkill::BuildViews(engine::Scene& scene) {
    _skillView =
        &ShockWaveMonsterSkillView::BuildTemplate(scene, "ShockWaveMonsterSkillView", _radius);
}

engine::Promise<> ShockWaveMonsterSkill::UseSkill(battle::IMonster& monster) {
    if (!CanUse(monster) || !_skillView || !_tweens || !_monsterTransform) return Done();
    ShockWaveMonsterSkillView* wave = core::ObjectPoolExtensions::CreatePoolAndSpawn(
        *_skillView, nullptr, _monsterTransform->Position(), engine::Quaternion::Identity(), 0);
    if (!wave) return Done();
    _isCharging = true;
    // This factor and ReleaseSpeedFactor are reciprocal, 0.00001 * 100000 = 1, so a change to one
    // needs the matching change to the other.
    monster.ChangeSpeed(ChargeSpeedFactor);
    wave->SetPlayerID(HeroID());
    // Growth has to start from scale 1: a radius of 1 with a _scaleFactor of 5 then ends as a wave
    // of radius 5.
    wave->ResetView();
    Listen(*wave, true);
    _wave = wave;
    engine::Promise<> use = BeginUse();
    _growth = _tweens->ScaleTo(wave->GetTransform(), _scaleFactor, _chargeTime).OnComplete([this] {
        GrowthEnded();
    });
    return use;
}

void ShockWaveMonsterSkill::GrowthEnded() {
    if (ShockWaveMonsterSkillView* wave = _wave.Get()) {
        // Unsubscribing comes before the shrink and the recycling, so an exit event they might
        // raise cannot clear _isPlayerInsideWave before the hit below reads it.
        Listen(*wave, false);
        wave->ResetView();
        core::ObjectPoolExtensions::Recycle(wave);
    }
    _wave = nullptr;
    if (_monster) _monster->ChangeSpeed(ReleaseSpeedFactor);
    if (_isPlayerInsideWave) HitHero(DamageFactor);
    _isPlayerInsideWave = false;
    _isCharging = false;
    FinishUse();
}

// The dead boss's wave ends with it: it would otherwise hit the hero from beyond the grave.
void ShockWaveMonsterSkill::OnStop() {
    // Stops the completion callback from reaching GrowthEnded, which is where the hit is dealt.
    _growth.Kill();
    if (ShockWaveMonsterSkillView* wave = _wave.Get()) {
        Listen(*wave, false);
        wave->ResetView();
        core::ObjectPoolExtensions::Recycle(wave);
    }
    _wave = nullptr;
    _isPlayerInsideWave = false;
    _isCharging = false;
}

// Removes before adding, so repeated calls still leave a single subscription to each event.
void ShockWaveMonsterSkill::Listen(ShockWaveMonsterSkillView& view, bool listen) {
    view.OnPlayerEnter.Remove<&ShockWaveMonsterSkill::PlayerEnter>(this);
    view.OnPlayerExit.Remove<&ShockWaveMonsterSkill::PlayerExit>(this);
    if (!listen) return;
    view.OnPlayerEnter.Add<&ShockWaveMonsterSkill::PlayerEnter>(this);
    view.OnPlayerExit.Add<&ShockWaveMonsterSkill::PlayerExit>(this);
}

}  // namespace skills
