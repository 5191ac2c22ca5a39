/*
 * Runs a bucket throw from the boss to the burning pool and its removal. UseSkill takes a pooled
 * view, records it in _allBuckets and returns a promise that Landed resolves once the bucket
 * arrives, so the use ends while the pool still burns. Landed also starts the lifetime call that
 * leads to EndLava. The view's enter and exit events set _isPlayerInLava, which
 * BeforeCooldownCount reads on the clock's second tick to deal damage. OnStop cuts all of this
 * short.
 */
#include "battle/monster_skills/BucketMonsterSkill.h"

#include <algorithm>

#include "battle/monster_skills/BucketMonsterSkillView.h"
#include "battle/monsters/IMonster.h"
#include "core/ConfigReader.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace skills {

std::unique_ptr<BucketMonsterSkill> BucketMonsterSkill::Load(const content::ConfigNode& node) {
    auto skill = std::make_unique<BucketMonsterSkill>();
    skill->LoadCommon(node);
    const content::ConfigNode between = node["timeBetweenDamage"];
    const content::ConfigNode life = node["lavaLifeTime"];
    skill->_timeBetweenDamage = between.AsFloat();
    skill->_lavaLifeTime = life.AsFloat();
    const content::ConfigNode view = node.Optional("skillView");
    skill->_lavaRadius = static_cast<float>(
        view.Optional("radius").AsDouble(BucketMonsterSkillView::DefaultLavaRadius));
    // The negated comparison also rejects NaN. The Exists test keeps the range fault for keys that
    // are present.
    if (between.Exists() && !(skill->_timeBetweenDamage > 0.0f))
        between.Fail("more than 0 seconds");
    if (life.Exists() && !(skill->_lavaLifeTime > 0.0f)) life.Fail("more than 0 seconds");
    if (!(skill->_lavaRadius > 0.0f)) view["radius"].Fail("a radius above 0");
    return skill;
}

// Takes the values as given, without Load's range checks; pass numbers above 0.
std::unique_ptr<BucketMonsterSkill> BucketMonsterSkill::Create(float skillCooldown,
                                                               float timeBetweenDamage,
                                                               float lavaLifeTime,
                                                               float lavaRadius) {
    auto skill = std::make_unique<BucketMonsterSkill>();
    skill->_skillCooldown = skillCooldown;
    skill->_timeBetweenDamage = timeBetweenDamage;
    skill->_lavaLifeTime = lavaLifeTime;
    skill->_lavaRadius = lavaRadius;
    return skill;
}

void BucketMonsterSkill::BuildViews(engine::Scene& scene) {
    _skillView =
        &BucketMonsterSkillView::BuildTemplate(scene, "BucketMonsterSkillView", _lavaRadius);
}

engine::Promise<> BucketMonsterSkill::UseSkill(battle::IMonster& monster) {
    engine::Transform* hero = HeroTransform();
    // The template comes from BuildViews and the tweens from Initialize, so a use before either
    // gets the resolved promise and no cooldown starts.
    if (!CanUse(monster) || !_skillView || !_tweens || !_monsterTransform || !hero) return Done();
    BucketMonsterSkillView* view = core::ObjectPoolExtensions::CreatePoolAndSpawn(
        *_skillView, nullptr, _monsterTransform->Position(), engine::Quaternion::Identity(), 0);
    if (!view) return Done();
    view->SetPlayerID(HeroID());
    view->Prepare(*hero, hero->Position());
    // Recorded before the throw, because Landed ignores a view that Find does not know.
    _allBuckets.push_back({view, {}});

    engine::Promise<> use = BeginUse();
    const float spin = static_cast<float>(engine::Random::Range(MinSpin, MaxSpinExclusive));
    // A handle rather than the pointer, since the view may be gone when the throw ends.
    engine::Handle<BucketMonsterSkillView> handle = view;
    view->Throw(*_tweens, spin, [this, handle] {
        if (BucketMonsterSkillView* landed = handle.Get()) Landed(*landed);
    });
    return use;
}

void BucketMonsterSkill::Landed(BucketMonsterSkillView& view) {
    ThrownBucket* bucket = Find(&view);
    if (!bucket) return;
    // Subscribed before the trigger goes on, so an enter event raised from then on is heard.
    Listen(view, true);
    view.ShowLava();
    // With an interval of 1 the counter starts at 1, the next tick makes it 2, the hero is hit and
    // it drops back to 1.
    _lavaSpawned = true;
    // A hero standing in the pool is hit at the next check.
    _elapsedLavaDamageTime = _timeBetweenDamage;
    BucketMonsterSkillView* raw = &view;
    bucket->lifetime = _tweens->DelayedCall(_lavaLifeTime, [this, raw] { EndLava(raw); });
    // Last, because resolving the promise runs the boss's continuation; if that stops the skill,
    // _allBuckets is cleared and `bucket` dangles.
    FinishUse();
}

void BucketMonsterSkill::EndLava(BucketMonsterSkillView* view) {
    ThrownBucket* bucket = Find(view);
    if (!bucket) return;
    if (BucketMonsterSkillView* live = bucket->view.Get()) {
        Listen(*live, false);
        live->DestroyLava(_tweens);
    }
    _lavaSpawned = false;
    _isPlayerInLava = false;
    // The pointer's distance from the start of the vector is the entry's index. `bucket` is
    // invalid after this.
    _allBuckets.erase(_allBuckets.begin() + (bucket - _allBuckets.data()));
}

// Time counts only while the hero stands in lava; stepping out freezes the counter.
void BucketMonsterSkill::BeforeCooldownCount() {
    if (!_isPlayerInLava) return;
    _elapsedLavaDamageTime += 1.0f;
    if (_elapsedLavaDamageTime < _timeBetweenDamage) return;
    _elapsedLavaDamageTime -= _timeBetweenDamage;
    HitHero(LavaDamageFactor);
}

void BucketMonsterSkill::OnStop() {
    for (ThrownBucket& bucket : _allBuckets) {
        // Otherwise the delayed EndLava would still fire after the skill has stopped.
        bucket.lifetime.Kill();
        if (BucketMonsterSkillView* view = bucket.view.Get()) {
            Listen(*view, false);
            view->DestroyLava(_tweens);
        }
    }
    _allBuckets.clear();
    _lavaSpawned = false;
    _isPlayerInLava = false;
}

void BucketMonsterSkill::Listen(BucketMonsterSkillView& view, bool listen) {
    // Removing first keeps a repeated call from subscribing twice, which matters because views are
    // reused.
    view.OnPlayerEnter.Remove<&BucketMonsterSkill::PlayerEnter>(this);
    view.OnPlayerExit.Remove<&BucketMonsterSkill::PlayerExit>(this);
    if (!listen) return;
    view.OnPlayerEnter.Add<&BucketMonsterSkill::PlayerEnter>(this);
    view.OnPlayerExit.Add<&BucketMonsterSkill::PlayerExit>(this);
}

// The result points into _allBuckets and holds only until the vector next changes.
BucketMonsterSkill::ThrownBucket* BucketMonsterSkill::Find(const BucketMonsterSkillView* view) {
    auto it = std::find_if(_allBuckets.begin(), _allBuckets.end(),
                           [view](const ThrownBucket& b) { return b.view.Get() == view; });
    return it == _allBuckets.end() ? nullptr : &*it;
}

}  // namespace skills
