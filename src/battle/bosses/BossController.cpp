/*
 * Runs one boss fight at a time. StartBossFight stores the kind and the cage and schedules
 * SpawnPendingBoss, which builds the boss through SpawnBoss, announces it and then subscribes to
 * it through Initialize. The current boss is remembered by id and looked up among the live
 * monsters when needed, so no pointer to it can go stale. Release drops the subscriptions when a
 * fight is stopped or replaced; BossDeath drops them itself when the boss dies.
 */
#include "battle/bosses/BossController.h"

#include <memory>
#include <optional>

#include "battle/bosses/Boss.h"
#include "battle/bosses/BossCageView.h"
#include "battle/chapters/MonsterSpawnConfig.h"
#include "battle/monster_skills/MonsterSkillServices.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/MonsterParentView.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle/units/UnitFactory.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/ObjectPoolExtensions.h"
#include "core/WholeNumber.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace battle {

BossController::BossController(MonstersController& monstersController,
                               WaveSpawnController& waveSpawnController, UnitFactory& unitFactory,
                               PlayerController& playerController,
                               RandomPointsProvider& randomPointsProvider,
                               core::GlobalTimer& globalTimer,
                               olm::quillon::EngineObjectContainer& engineObjects)
    : _monstersController(monstersController),
      _waveSpawnController(waveSpawnController),
      _unitFactory(unitFactory),
      _playerController(playerController),
      _randomPointsProvider(randomPointsProvider),
      _globalTimer(globalTimer),
      _engineObjects(engineObjects) {}

// The pending spawn is cancelled by Dispose while the tween service still lives; here only
// the boss's events are let go.
BossController::~BossController() {
    Release();
}

void BossController::StartBossFight(MonsterSpawnConfig& config, BossCageView& cage) {
    // Has to come before the new fight is stored, because it clears _pendingConfig and
    // _pendingCage as well as cancelling the earlier spawn.
    StopBossFight();
    _randomPointsProvider.SetAuxPoints(cage.AuxPoints);
    _pendingConfig = &config;
    _pendingCage = &cage;
    engine::Scene& scene = cage.GetScene();
    // Without an engine the boss is spawned inside this call, so OnBossSpawned can fire before
    // StartBossFight returns.
    if (!scene.HasEngine()) {
        SpawnPendingBoss();
        return;
    }
    _pendingSpawn = scene.GetEngine().GetTweens().DelayedCall(
        BossSpawnDelay, [this] { SpawnPendingBoss(); }, true);
}

void BossController::StopBossFight() {
    _pendingSpawn.Kill();
    _pendingConfig = nullptr;
    _pendingCage = nullptr;
    Release();
}

void BossController::SpawnPendingBoss() {
    // The pending pair is taken and cleared in one go, so a second call finds nulls and spawns
    // nothing.
    MonsterSpawnConfig* config = _pendingConfig;
    BossCageView* cage = _pendingCage.Get();
    _pendingConfig = nullptr;
    _pendingCage = nullptr;
    if (!config || !cage) return;
    // A cage without a BossSpawnPoint falls back to its own transform, which puts the boss at the
    // cage's position.
    const engine::Transform& at =
        cage->BossSpawnPoint ? *cage->BossSpawnPoint : cage->GetTransform();
    Boss* boss = SpawnBoss(*config, at.Position());
    if (!boss) return;
    // Sent before Initialize subscribes, so the bar has its maximum before this controller relays
    // any health of the new boss.
    OnBossSpawned.Invoke(core::ToWholeNumber(boss->GetHealth()));
    Initialize(*boss);
}

Boss* BossController::SpawnBoss(MonsterSpawnConfig& config, engine::Vector3 point) {
    // The kind's view, the parent and the stats are checked before a view is taken from the pool,
    // so these refusals leave nothing to give back.
    if (!config.MonsterView) return nullptr;
    MonsterParentView* parent = nullptr;
    if (!_engineObjects.TryGetObject(parent) || !parent) return nullptr;
    const std::optional<MonsterStats> stats = _unitFactory.ComputeMonsterStats(
        MonsterClass::Boss, config, _waveSpawnController.GetMonsterPowerFactor(),
        _waveSpawnController.GetWaveClock().WaveMultiplier());
    if (!stats) return nullptr;
    // The view starts at zero; the real place is the point handed to Init below.
    MonsterView* view = core::ObjectPoolExtensions::CreatePoolAndSpawn(
        *config.MonsterView, &parent->GetTransform(), engine::Vector3::Zero(),
        engine::Quaternion::Identity(), 0);
    if (!view) return nullptr;

    auto boss = std::make_unique<Boss>();
    boss->SetMonsterView(*view);
    boss->SetHealth(stats->Health);
    boss->SetDamage(stats->Damage);
    // The speed has to be set before Init, which copies it into the boss's base speed.
    boss->SetSpeed(stats->Speed);
    boss->SetAttackSpeed(stats->AttackSpeed);
    boss->SetAttackRadius(stats->AttackRadius);
    boss->SetAttackDelay(stats->AttackDelay);
    boss->SetExp(stats->Exp);
    boss->SetMonsterType(config.MonsterType);
    boss->SetSkillList(config.MonsterSkills);
    boss->SetMonstersController(&_monstersController);
    boss->SetRandomPointsProvider(&_randomPointsProvider);
    boss->SetPlayerID(_playerController.GetPlayerID());
    boss->Init(_globalTimer, point, _playerController.GetPlayerPosition());

    skills::MonsterSkillServices services;
    services.PlayerController = &_playerController;
    services.GlobalTimer = &_globalTimer;
    // This field takes the wave spawn controller, not the _monstersController that was handed to
    // the boss above.
    services.MonstersController = &_waveSpawnController;
    services.PointsProvider = &_randomPointsProvider;
    boss->InitializeSkills(services);

    // Ownership moves into RegisterMonster, so the raw pointer is taken beforehand and returned
    // only when registering succeeds; after a refusal it must not be used.
    Boss* raw = boss.get();
    return _monstersController.RegisterMonster(std::move(boss)) ? raw : nullptr;
}

void BossController::Initialize(IBoss& boss) {
    // Release finds the previous boss by the old _bossID, so it has to run before the id is
    // overwritten.
    Release();
    _bossID = boss.GetMonsterID();
    // Remove before Add keeps a single subscription when the same boss is initialised twice, even
    // if Release did not find it in the live table.
    boss.OnMonsterDeath.Remove<&BossController::BossDeath>(this);
    boss.OnMonsterDeath.Add<&BossController::BossDeath>(this);
    boss.OnBossHealthUpdated.Remove<&BossController::BossHealthUpdated>(this);
    boss.OnBossHealthUpdated.Add<&BossController::BossHealthUpdated>(this);
}

IBoss* BossController::GetBoss() const {
    // Id 0 stands for no current boss. A live monster that is not an IBoss also gives null,
    // through the cast.
    if (_bossID == 0) return nullptr;
    return dynamic_cast<IBoss*>(_monstersController.GetSpawnedMonstersBase().Find(_bossID));
}

void BossController::BossDeath(IMonster& monster) {
    monster.OnMonsterDeath.Remove<&BossController::BossDeath>(this);
    if (auto* boss = dynamic_cast<IBoss*>(&monster))
        boss->OnBossHealthUpdated.Remove<&BossController::BossHealthUpdated>(this);
    // A boss that is no longer the current one is unsubscribed above but not reported.
    if (monster.GetMonsterID() != _bossID) return;
    // Cleared before the event, so listeners already see GetBoss() as null, and a boss they might
    // initialise in response keeps its id.
    _bossID = 0;
    OnBossDeath.Invoke();
}

void BossController::Release() {
    // A boss no longer in the live table has nothing left to detach from; then only the id is
    // reset.
    if (IBoss* boss = GetBoss()) {
        boss->OnMonsterDeath.Remove<&BossController::BossDeath>(this);
        boss->OnBossHealthUpdated.Remove<&BossController::BossHealthUpdated>(this);
    }
    _bossID = 0;
}

}  // namespace battle
