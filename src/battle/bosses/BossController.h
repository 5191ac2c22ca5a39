#pragma once
// The boss of the current fight: spawns it into its arena 2 s (real time) after the fight
// begins, builds it from its kind with the wave's scaling, registers it with the live
// monsters, relays its health to the boss bar and reports its death once.
//
// The boss state drives it: on entry it places the cage (LevelController::SpawnCage, or
// BossCageView::Spawn) and calls StartBossFight; it shows the boss bar on OnBossSpawned,
// passes OnBossHealthUpdated to the bar, ends the fight on OnBossDeath, and on exit calls
// StopBossFight and returns the cage to its pool.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace core {
class GlobalTimer;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class Boss;
class BossCageView;
class IBoss;
class IMonster;
class MonsterSpawnConfig;
class MonstersController;
class PlayerController;
class RandomPointsProvider;
class UnitFactory;
class WaveSpawnController;

class BossController : public olm::quillon::IDisposable {
  public:
    static constexpr float BossSpawnDelay = 2.0f;  // real seconds from the cage to the boss

    QUILLON_INJECT(BossController, MonstersController& monstersController,
                   WaveSpawnController& waveSpawnController, UnitFactory& unitFactory,
                   PlayerController& playerController, RandomPointsProvider& randomPointsProvider,
                   core::GlobalTimer& globalTimer,
                   olm::quillon::EngineObjectContainer& engineObjects);
    ~BossController() override;
    BossController(const BossController&) = delete;
    BossController& operator=(const BossController&) = delete;

    engine::Event<> OnBossDeath;
    engine::Event<int> OnBossHealthUpdated;  // whole health after every hit
    engine::Event<int> OnBossSpawned;        // the new boss's whole health: the bar's maximum

    // The arena's auxiliary points go to the random points provider; BossSpawnDelay later the
    // boss of `config` appears at the cage's BossSpawnPoint. A fight already pending is
    // replaced.
    void StartBossFight(MonsterSpawnConfig& config, BossCageView& cage);
    // Cancels a boss still to come and lets go of the current one (the boss state's exit).
    void StopBossFight();

    // Builds the boss of `config` with the current power factor and wave multiplier, binds
    // its skills, places it at `point` chasing the hero and registers it as a live monster.
    // Null when the kind has no view or type rows, or no monster parent is published.
    Boss* SpawnBoss(MonsterSpawnConfig& config, engine::Vector3 point);
    // Makes `boss` the current boss: its health and death are relayed from now on.
    void Initialize(IBoss& boss);

    // The current boss while it is a live monster; null before the spawn and after it died.
    IBoss* GetBoss() const;
    bool IsBossPending() const { return _pendingSpawn.IsActive(); }

    void Dispose() override { StopBossFight(); }

  private:
    void SpawnPendingBoss();
    void BossHealthUpdated(int health) { OnBossHealthUpdated.Invoke(health); }
    void BossDeath(IMonster& monster);
    void Release();

    MonstersController& _monstersController;
    WaveSpawnController& _waveSpawnController;
    UnitFactory& _unitFactory;
    PlayerController& _playerController;
    RandomPointsProvider& _randomPointsProvider;
    core::GlobalTimer& _globalTimer;
    olm::quillon::EngineObjectContainer& _engineObjects;

    engine::TweenerHandle _pendingSpawn;
    MonsterSpawnConfig* _pendingConfig = nullptr;
    engine::Handle<BossCageView> _pendingCage;
    int _bossID = 0;  // looked up in the live table: a cleared boss is freed with it
};

}  // namespace battle
