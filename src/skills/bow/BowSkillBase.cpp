/*
 * Turns the clock's ticks into bow shots. ReloadCheck either tries a shot or counts the reload;
 * Shoot picks the way of firing from the shared shot mode, and SpawnArrow takes an arrow from the
 * pool and listens to it. Its hits return through ArrowHit, which passes them on with the damage
 * and aims anew. Initialize, BuildViews and SetValues prepare the services, the arrow template and
 * the numbers that BeginUsing and the ticks rely on.
 */
#include "skills/bow/BowSkillBase.h"

#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/player/HeroLookup.h"
#include "battle/player/IHero.h"
#include "battle/targeting/TargetProvider.h"
#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "core/ConfigReader.h"
#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/bow/BowPlayerSkillUpgrade.h"
#include "skills/bow/BowPlayerSkillView.h"
#include "skills/bow/IAttackReloadSlider.h"
#include "skills/bow/SkillParentView.h"

namespace skills {

BowSkillBase::~BowSkillBase() {
    DetachReloadCheck();
}

void BowSkillBase::Initialize(olm::quillon::Container& container,
                              olm::quillon::EngineObjectContainer& objectContainer,
                              int skillLevel) {
    // Must come before _globalTimer is replaced, or the subscription on the old timer could no
    // longer be removed.
    DetachReloadCheck();
    _globalTimer = container.Resolve<core::GlobalTimer>();
    _deltaTime = container.Resolve<core::IDeltaTimeSource>();
    _targetProvider = container.Resolve<battle::TargetProvider>();
    _upgrade = container.Resolve<BowPlayerSkillUpgrade>();
    _hero = battle::ResolveHero(container);
    _curentTarget = nullptr;
    _curentTargetID = -1;
    _isOnCooldown = false;
    SkillParentView* parent = nullptr;
    if (objectContainer.TryGetObject(parent)) {
        _skillParent = parent;
        _skillLevel = skillLevel;
    }
}

void BowSkillBase::BuildViews(engine::Scene& scene) {
    const std::string name = std::string(ToString(_playerSkillKey)) + "View";
    _playerSkillView = &BowPlayerSkillView::BuildTemplate(scene, name.c_str(), _viewRadius);
}

void BowSkillBase::LoadView(const content::ConfigNode& node) {
    const content::ConfigNode view = node["playerSkillView"];
    _viewRadius =
        static_cast<float>(view.Optional("radius").AsDouble(BowPlayerSkillView::DefaultRadius));
    // Zero, negative and NaN radii are reported here.
    if (!(_viewRadius > 0.0f)) view["radius"].Fail("a positive radius");
}

void BowSkillBase::SetValues(float damage, float reloadTime) {
    _damage = damage;
    _reloadTime = reloadTime;
    // A reload counts as finished when new values arrive, so one that is running ends on the next
    // tick, however much was left.
    _elapsedTime = _reloadTime;
}

void BowSkillBase::BeginUsing() {
    // Turns the hero towards a target before the first shot.
    FindTarget();
    if (_playerSkillView) {
        core::ObjectPoolExtensions::CreatePool(*_playerSkillView, ArrowPoolSize);
        engine::Scene& scene = _playerSkillView->GetScene();
        if (scene.HasEngine()) BowPlayerSkillView::ApplyLayers(scene.GetEngine().GetPhysics());
    }
    AttachReloadCheck();
}

void BowSkillBase::AttachReloadCheck() {
    if (!_globalTimer) return;
    // Removing first keeps a single subscription however often this is called, so one tick cannot
    // run the check twice.
    _globalTimer->OnEveryTick.Remove<&BowSkillBase::ReloadCheck>(this);
    _globalTimer->OnEveryTick.Add<&BowSkillBase::ReloadCheck>(this);
    _attached = true;
}

void BowSkillBase::DetachReloadCheck() {
    if (_attached && _globalTimer)
        _globalTimer->OnEveryTick.Remove<&BowSkillBase::ReloadCheck>(this);
    _attached = false;
}

void BowSkillBase::ReloadCheck() {
    // While no shot succeeds the flag stays clear, so the attempt is repeated on the next tick.
    if (!_isOnCooldown) {
        Shoot();
        return;
    }
    // The slider shows the share of the reload still to go: 0.5 s into a reload of 2 s it gets
    // 0.75.
    if (_battleHudMediator)
        _battleHudMediator->SetAttackReloadSlider(1.0f - _elapsedTime / _reloadTime);
    // With a reload of 1 s and 1.05 s counted, 0.05 s is kept and the next reload needs 0.95 s
    // more.
    if (_elapsedTime < _reloadTime) {
        _elapsedTime += _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
    } else {
        // The overshoot carries into the next reload.
        _elapsedTime -= _reloadTime;
        // The shot itself follows on the next tick, which finds the flag clear.
        _isOnCooldown = false;
    }
}

void BowSkillBase::Shoot() {
    // Without the shared record the bow fires single shots.
    const BowPlayerSkillUpgradeType mode =
        _upgrade ? _upgrade->UpgradeType : BowPlayerSkillUpgradeType::None;
    switch (mode) {
        case BowPlayerSkillUpgradeType::None:
            ShootSingle();
            break;
        case BowPlayerSkillUpgradeType::Piercing:
            ShootPiercing();
            break;
        case BowPlayerSkillUpgradeType::Ricochet:
            ShootRicochet();
            break;
    }
}

// Returns null when the template, the parent, the targeting or the shooter's transform is missing,
// or the pool yields nothing; callers then give up the shot.
BowPlayerSkillView* BowSkillBase::SpawnArrow() {
    if (!_playerSkillView || !_skillParent || !_targetProvider) return nullptr;
    const engine::Transform* shooter = _targetProvider->GetArrowParent();
    if (!shooter) return nullptr;
    BowPlayerSkillView* arrow =
        core::ObjectPoolExtensions::Spawn(*_playerSkillView, &_skillParent->GetTransform());
    if (!arrow) return nullptr;
    arrow->OnMonsterHit.Add<&BowSkillBase::ArrowHit>(this);
    // The arrow must stand at the shooter before the caller launches it.
    arrow->SetArrowStartPosition(*shooter);
    return arrow;
}

void BowSkillBase::ShootSingle() {
    // The target is picked anew for the shot, since the last pick may be out of date.
    FindTarget();
    if (!_curentTarget) return;
    const battle::IMonster& target = *_curentTarget;
    BowPlayerSkillView* arrow = SpawnArrow();
    if (!arrow) return;
    if (_hero) _hero->PlayShotAnimation();
    // The reload starts only once an arrow exists, so a failed attempt costs no waiting time.
    _isOnCooldown = true;
    arrow->LaunchNormalArrow(target);
}

void BowSkillBase::ShootPiercing() {
    battle::IMonster* target = nullptr;
    if (!_targetProvider || !_targetProvider->TryGetTarget(_curentTargetID, target)) return;
    _curentTarget = target;
    _curentTargetID = target->GetMonsterID();
    BowPlayerSkillView* arrow = SpawnArrow();
    if (!arrow || !target->GetMonsterView()) return;
    const engine::Vector3 hero = _targetProvider->GetArrowParent()->Position();
    const engine::Vector3 toTarget = target->GetMonsterView()->GetTransform().Position() - hero;
    const float distance = toTarget.Magnitude();
    // Dividing by the distance gives a unit vector: an offset of (3, 0, 4) has length 5 and
    // becomes (0.6, 0, 0.8). The arrow thus aims PiercingDistance away, however near the target
    // is. An offset of almost no length becomes zero instead of being divided by.
    const engine::Vector3 direction =
        distance > 1e-5f ? toTarget / distance : engine::Vector3::Zero();
    arrow->LaunchPiercingArrow(hero + direction * PiercingDistance);
}

void BowSkillBase::ShootRicochet() {
    if (!_targetProvider ||
        !_targetProvider->TryGetRicochetTargets(RicochetCount(), _ricochetRoute))
        return;
    BowPlayerSkillView* arrow = SpawnArrow();
    if (!arrow) return;
    // The route must be set before the launch, because it also fixes how many hits the arrow may
    // make.
    arrow->SetTargets(_ricochetRoute);
    arrow->LaunchRicochetArrow();
}

void BowSkillBase::FindTarget() {
    battle::IMonster* target = nullptr;
    // The current id goes in with the request. The pointer and the id change together, here to the
    // new pick and below to null and -1, so they describe the same monster.
    if (_targetProvider && _targetProvider->TryGetTarget(_curentTargetID, target)) {
        _curentTarget = target;
        _curentTargetID = target->GetMonsterID();
        battle::MonsterView* view = target->GetMonsterView();
        if (_hero) _hero->AimAt(view ? &view->GetTransform() : nullptr);
        return;
    }
    _curentTarget = nullptr;
    _curentTargetID = -1;
    if (_hero) _hero->AimAt(nullptr);
}

void BowSkillBase::ArrowHit(BowPlayerSkillView& arrow, int monsterID) {
    // The arrow reports before it counts the hit.
    if (arrow.TargetsCount() <= 0) arrow.OnMonsterHit.Remove<&BowSkillBase::ArrowHit>(this);
    // The damage is read at the moment of the hit, so a level gained while the arrow flies already
    // counts.
    OnMonsterHit.Invoke(monsterID, _damage);
    // The hit may have killed the current target, so the aim is refreshed without waiting for the
    // next shot.
    FindTarget();
}

}  // namespace skills
