/*
 * Runs the bucket weapon from the game clock: a tick first burns the monsters in open lava, then
 * throws a fan of buckets once the reload has filled. A thrown bucket flies, lands and opens a
 * pool that feeds the shared list of monster ids until its lifetime ends. Later buckets, landings
 * and pool ends arrive as delayed callbacks, so they carry the battle's generation number and
 * leave the shared state alone when it has changed. Initialize has to come before the reload check
 * is attached, as it supplies the timer.
 */
#include "skills/buckets/BucketSkillBase.h"

#include <algorithm>
#include <string>

#include "battle/monsters/MonstersController.h"
#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"
#include "skills/spells/SkillValueReader.h"

namespace skills {

BucketSkillBase::~BucketSkillBase() {
    DetachReloadCheck();
    for (const auto& pool : _openPools)
        if (LavaBucketPlayerSkillView* view = pool.Get()) StopListening(*view);
}

void BucketSkillBase::LoadView(const content::ConfigNode& node) {
    const content::ConfigNode view = node["playerSkillView"];
    _look.throwDistance =
        SkillValueReader::OptionalFloat(view, "throwDistance", _look.throwDistance);
    _look.poolRadius = SkillValueReader::OptionalFloat(view, "poolRadius", _look.poolRadius);
}

void BucketSkillBase::BuildViews(engine::Scene& scene) {
    const std::string name = std::string(ToString(_playerSkillKey)) + "View";
    _playerSkillView = &LavaBucketPlayerSkillView::BuildTemplate(scene, name.c_str(), _look);
}

void BucketSkillBase::Initialize(olm::quillon::Container& container,
                                 olm::quillon::EngineObjectContainer& /*objectContainer*/,
                                 int skillLevel) {
    // Has to run while _globalTimer is still the timer the check was added to; after the Resolve
    // below, the removal could go to another one.
    DetachReloadCheck();
    _isEvolved = false;
    // Pools of an earlier battle may still be shown: they no longer feed this battle's list.
    for (const auto& pool : _openPools)
        if (LavaBucketPlayerSkillView* view = pool.Get()) StopListening(*view);
    _openPools.clear();
    // Flights and delayed calls started earlier still hold the old number, so they fail the
    // comparison when they fire.
    ++_generation;
    _affectedMonsters.clear();
    _lavaSpawned = false;
    _globalTimer = container.Resolve<core::GlobalTimer>();
    _deltaTime = container.Resolve<core::IDeltaTimeSource>();
    _monstersController = container.Resolve<battle::MonstersController>();
    _hero = battle::ResolveHero(container);
    _skillLevel = skillLevel;
}

void BucketSkillBase::SetValues(const Values& values) {
    _values = values;
    _elapsedTime = _values.reload;
}

void BucketSkillBase::StopUsingSkill() {
    // Burning stops with the check, since LavaCheck runs only from it; pools already open still
    // close by their own delayed calls.
    DetachReloadCheck();
    _affectedMonsters.clear();
}

void BucketSkillBase::RemoveDeadMonster(int monsterID) {
    // Every occurrence: a dead monster standing in two pools is burnt by neither.
    std::erase(_affectedMonsters, monsterID);
}

void BucketSkillBase::AttachReloadCheck() {
    if (!_globalTimer) return;
    if (_playerSkillView) core::ObjectPoolExtensions::CreatePool(*_playerSkillView, ViewPoolSize);
    // Removing first keeps a second attach, such as a continue without a pause, from ticking
    // twice.
    _globalTimer->OnEveryTick.Remove<&BucketSkillBase::ReloadCheck>(this);
    _globalTimer->OnEveryTick.Add<&BucketSkillBase::ReloadCheck>(this);
    _attached = true;
}

void BucketSkillBase::DetachReloadCheck() {
    if (_attached && _globalTimer)
        _globalTimer->OnEveryTick.Remove<&BucketSkillBase::ReloadCheck>(this);
    _attached = false;
}

void BucketSkillBase::ReloadCheck() {
    const float delta = _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
    if (_lavaSpawned) LavaCheck();
    if (_values.reload > _elapsedTime) {
        _elapsedTime += delta;
        return;
    }
    // Subtracting rather than zeroing carries the overshoot over: with a reload of 2 s and 2.1 s
    // elapsed, the next reload starts at 0.1 s.
    _elapsedTime -= _values.reload;
    Throw();
}

void BucketSkillBase::LavaCheck() {
    if (_values.lavaReload > _elapsedLavaDamageTime) {
        _elapsedLavaDamageTime += _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
        return;
    }
    _elapsedLavaDamageTime -= _values.lavaReload;
    // A copy: a burn may kill, and deaths edit the list.
    _burning.assign(_affectedMonsters.begin(), _affectedMonsters.end());
    for (int monsterID : _burning) OnMonsterHit.Invoke(monsterID, _values.damage);
}

void BucketSkillBase::Throw() {
    const int baseAngle = engine::Random::Range(0, 361);
    const int count = _values.bucketsCount;
    const unsigned generation = _generation;
    if (count > 0) ThrowBucket(0, baseAngle, generation);
    if (count < 2 || !_playerSkillView) return;
    engine::Scene& scene = _playerSkillView->GetScene();
    if (!scene.HasEngine()) return;
    engine::TweenService& tweens = scene.GetEngine().GetTweens();
    for (int i = 1; i < count; ++i) {
        tweens.DelayedCall(
            BucketStepSeconds * static_cast<float>(i),
            [this, i, baseAngle, generation] { ThrowBucket(i, baseAngle, generation); },
            UsesRealTime());
    }
}

void BucketSkillBase::ThrowBucket(int index, int baseAngle, unsigned generation) {
    if (generation != _generation || !_playerSkillView || !_hero) return;
    const engine::Transform* hero = _hero->Position();
    if (!hero) return;
    const int count = _values.bucketsCount;
    // Five buckets at 72° go to 0, 72, 144, 216 and 288° from the base angle. Below five the
    // spread is drawn anew for each bucket, so with draws of 40 and 50 buckets 1 and 2 sit at 40°
    // and 100°.
    const float spread = count >= EvenFanCount ? EvenFanSpread : DrawSpread(count);
    LavaBucketPlayerSkillView* view = core::ObjectPoolExtensions::Spawn(*_playerSkillView, nullptr);
    if (!view) return;
    view->Initialize(_values.range,
                     static_cast<float>(baseAngle) + spread * static_cast<float>(index), *hero);
    // The view may be gone by the time the flight ends, so the callback looks it up again through
    // a handle.
    engine::Handle<LavaBucketPlayerSkillView> thrown = view;
    view->LaunchBucket().Then([this, thrown, generation] {
        if (LavaBucketPlayerSkillView* landed = thrown.Get()) OpenPool(*landed, generation);
    });
}

void BucketSkillBase::OpenPool(LavaBucketPlayerSkillView& view, unsigned generation) {
    if (generation != _generation) {
        view.DestroyLavaPool();
        return;
    }
    // Views are pooled, so a listener left on a reused one would list a monster twice per entry.
    // Attaching before SpawnLavaPool lets entries reported while the pool appears reach the list.
    view.OnMonsterEnter.Remove<&BucketSkillBase::MonsterEnter>(this);
    view.OnMonsterEnter.Add<&BucketSkillBase::MonsterEnter>(this);
    view.OnMonsterExit.Remove<&BucketSkillBase::MonsterExit>(this);
    view.OnMonsterExit.Add<&BucketSkillBase::MonsterExit>(this);
    engine::Handle<LavaBucketPlayerSkillView> pool = &view;
    _openPools.push_back(pool);
    view.SpawnLavaPool();
    _lavaSpawned = true;
    // One timer serves all pools, so a new pool also makes monsters in older ones burn on that
    // check.
    _elapsedLavaDamageTime = _values.lavaReload;  // the next lava check burns at once
    view.GetScene().GetEngine().GetTweens().DelayedCall(
        _values.lavaLifeTime, [this, pool, generation] { ClosePool(pool, generation); },
        UsesRealTime());
}

void BucketSkillBase::ClosePool(engine::Handle<LavaBucketPlayerSkillView> pool,
                                unsigned generation) {
    LavaBucketPlayerSkillView* view = pool.Get();
    // Listening ends before the pool is hidden, so exits raised by hiding it cannot touch the
    // shared list.
    if (view) StopListening(*view);
    std::erase(_openPools, pool);
    if (generation == _generation) {
        _affectedMonsters.clear();
        _lavaSpawned = false;
    }
    if (view) view->DestroyLavaPool();
}

void BucketSkillBase::StopListening(LavaBucketPlayerSkillView& view) {
    view.OnMonsterEnter.Remove<&BucketSkillBase::MonsterEnter>(this);
    view.OnMonsterExit.Remove<&BucketSkillBase::MonsterExit>(this);
}

void BucketSkillBase::MonsterExit(int monsterID) {
    // Only one occurrence goes: a monster in two pools that leaves one is listed as 7, 7 before
    // and 7 after, and keeps burning.
    auto it = std::find(_affectedMonsters.begin(), _affectedMonsters.end(), monsterID);
    if (it != _affectedMonsters.end()) _affectedMonsters.erase(it);
}

}  // namespace skills
