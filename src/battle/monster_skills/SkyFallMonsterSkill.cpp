/*
 * Runs the leap as a chain of tweens in which each step starts the next: UseSkill waits out the
 * charge, Jump lifts the boss, AtTop spawns the landing zone and the target mark and waits again,
 * Fall brings the boss down with the zone following, and Land deals the hit and finishes the use.
 * _skyFallTween holds the step under way, so OnStop breaks the chain by killing one handle. The
 * zone's events keep _isPlayerInsideWave current, and its value at landing decides the hit.
 * BuildViews must supply both templates first.
 */
#include "battle/monster_skills/SkyFallMonsterSkill.h"

#include "battle/monster_skills/MonsterSpawnPointView.h"
#include "battle/monster_skills/SkyFallMonsterSkillView.h"
#include "battle/monsters/IMonster.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace skills {

std::unique_ptr<SkyFallMonsterSkill> SkyFallMonsterSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<SkyFallMonsterSkill>();
    skill->LoadCommon(node);
    const content::ConfigNode charge = node["chargeTime"];
    const content::ConfigNode fly = node["flyTime"];
    skill->_chargeTime = charge.AsFloat();
    skill->_flyTime = fly.AsFloat();
    const content::ConfigNode view = node.Optional("skillView");
    skill->_radius = static_cast<float>(
        view.Optional("radius").AsDouble(SkyFallMonsterSkillView::DefaultRadius));
    // Zero is accepted, meaning no wait before the jump; the negated test refuses NaN along with
    // negative values.
    if (charge.Exists() && !(skill->_chargeTime >= 0.0f)) charge.Fail("at least 0 seconds");
    if (fly.Exists() && !(skill->_flyTime >= 0.0f)) fly.Fail("at least 0 seconds");
    if (!(skill->_radius > 0.0f)) view["radius"].Fail("a radius above 0");
    return skill;
}

std::unique_ptr<SkyFallMonsterSkill> SkyFallMonsterSkill::Create(float skillCooldown,
                                                                 float chargeTime, float flyTime,
                                                                 float radius) {
    auto skill = std::make_unique<SkyFallMonsterSkill>();
    skill->_skillCooldown = skillCooldown;
    skill->_chargeTime = chargeTime;
    skill->_flyTime = flyTime;
    skill->_radius = radius;
    return skill;
}

void SkyFallMonsterSkill::BuildViews(engine::Scene& scene) {
    _skillViewTemplate =
        &SkyFallMonsterSkillView::BuildTemplate(scene, "SkyFallMonsterSkillView", _radius);
    // The mark gets the same _radius as the zone, so the spot shown on the ground agrees with the
    // area that hits.
    _targetViewTemplate =
        &MonsterSpawnPointView::BuildTemplate(scene, "SkyFallTargetView", _radius);
}

engine::Promise<> SkyFallMonsterSkill::UseSkill(battle::IMonster& monster) {
    if (!CanUse(monster) || !_skillViewTemplate || !_targetViewTemplate || !_tweens ||
        !_monsterTransform || !HeroTransform())
        return Done();
    _isUsingSkill = true;
    engine::Promise<> use = BeginUse();
    _skyFallTween = _tweens->DelayedCall(
        _chargeTime, [this] { Jump(); }, true);
    return use;
}

void SkyFallMonsterSkill::Jump() {
    if (!_monsterTransform) return;
    _skyFallTween.Kill();
    const engine::Vector3 from = _monsterTransform->Position();
    // FlyHeight is an absolute height, not an offset: a boss at (4, 0, 7) rises to (4, 20, 7).
    const engine::Vector3 top{from.x, FlyHeight, from.z};
    _skyFallTween = _tweens->MoveTo(*_monsterTransform, top, JumpSeconds)
                        .SetEase(engine::Ease::OutQuart)
                        .OnComplete([this, top] { AtTop(top); });
}

void SkyFallMonsterSkill::AtTop(engine::Vector3 top) {
    engine::Transform* hero = HeroTransform();
    if (!_monsterTransform || !hero) return;
    _monsterTransform->SetPosition(top);
    // The zone travels with the boss, placed on it every step of the fall rather than parented
    // to it: a trigger re-parented from its pool under a moving unit was not seen by contacts.
    SkyFallMonsterSkillView* zone = core::ObjectPoolExtensions::CreatePoolAndSpawn(
        *_skillViewTemplate, nullptr, top, engine::Quaternion::Identity(), 0);
    if (zone) {
        zone->SetPlayerID(HeroID());
        Listen(*zone, true);
        _skillView = zone;
    }
    // The hero's position is read once, here. The boss will fall on this spot even if the hero
    // walks off during _flyTime, and the height is dropped to 0 to keep the mark on the ground.
    const engine::Vector3 at = hero->Position();
    MonsterSpawnPointView* mark = core::ObjectPoolExtensions::CreatePoolAndSpawn(
        *_targetViewTemplate, nullptr, {at.x, 0.0f, at.z}, engine::Quaternion::Identity(), 0);
    if (mark) {
        if (auto* animator = mark->GetComponent<engine::Animator>()) animator->SetTrigger("Show");
        _targetView = mark;
    }
    _skyFallTween = _tweens->DelayedCall(
        _flyTime, [this] { Fall(); }, true);
}

void SkyFallMonsterSkill::Fall() {
    if (!_monsterTransform) return;
    const MonsterSpawnPointView* mark = _targetView.Get();
    const engine::Vector3 from = _monsterTransform->Position();
    // Without a mark the boss comes straight down, for example from (4, 20, 7) to (4, 0, 7).
    const engine::Vector3 point =
        mark ? mark->GetTransform().Position() : engine::Vector3{from.x, 0.0f, from.z};
    // In-quart progress is the fourth power of the time: halfway through the fall the boss has
    // covered 1/16 of the way, 1.25 of 20 units, so nearly all the movement comes at the end.
    _skyFallTween = _tweens->MoveTo(*_monsterTransform, point, FallSeconds)
                        .SetEase(engine::Ease::InQuart)
                        .OnUpdate([this] { FollowBoss(); })
                        .OnComplete([this, point] { Land(point); });
}

// The boss moves sideways as well as down, so the zone may reach or leave the hero at any point of
// the fall; without this step it would stay at the top of the leap.
void SkyFallMonsterSkill::FollowBoss() {
    SkyFallMonsterSkillView* zone = _skillView.Get();
    if (zone && _monsterTransform) zone->GetTransform().SetPosition(_monsterTransform->Position());
}

void SkyFallMonsterSkill::Land(engine::Vector3 point) {
    if (_monsterTransform) _monsterTransform->SetPosition(point);
    // Must precede ClearViews and the reset of the flag, which end the tracking of the hero.
    if (_isPlayerInsideWave) HitHero(DamageFactor);
    ClearViews();
    _isUsingSkill = false;
    _isPlayerInsideWave = false;
    FinishUse();
}

// A dead boss neither flies on nor lands on the hero; it drops where it is.
void SkyFallMonsterSkill::OnStop() {
    _skyFallTween.Kill();
    // Only a boss in the middle of a use is put on the ground; otherwise its position is left
    // alone.
    if (_isUsingSkill && _monsterTransform) {
        const engine::Vector3 at = _monsterTransform->Position();
        _monsterTransform->SetPosition({at.x, 0.0f, at.z});
    }
    ClearViews();
    _isUsingSkill = false;
    _isPlayerInsideWave = false;
}

void SkyFallMonsterSkill::ClearViews() {
    if (SkyFallMonsterSkillView* zone = _skillView.Get()) {
        // Unsubscribes first, so events raised while the zone returns to its pool do not reach
        // this skill. ResetView itself recycles this view, unlike the shock wave's, so no Recycle
        // call follows.
        Listen(*zone, false);
        zone->ResetView();
    }
    if (MonsterSpawnPointView* mark = _targetView.Get()) core::ObjectPoolExtensions::Recycle(mark);
    // Emptying the handles makes a second call harmless and keeps this skill off views the pool
    // has since given to another use.
    _skillView = nullptr;
    _targetView = nullptr;
}

// The removal at the start keeps a zone that comes back from the pool from being subscribed twice.
void SkyFallMonsterSkill::Listen(SkyFallMonsterSkillView& view, bool listen) {
    view.OnPlayerEnter.Remove<&SkyFallMonsterSkill::PlayerEnter>(this);
    view.OnPlayerExit.Remove<&SkyFallMonsterSkill::PlayerExit>(this);
    if (!listen) return;
    view.OnPlayerEnter.Add<&SkyFallMonsterSkill::PlayerEnter>(this);
    view.OnPlayerExit.Add<&SkyFallMonsterSkill::PlayerExit>(this);
}

}  // namespace skills
