#pragma once
// Owns the chests of the running battle: battle chests placed on the game clock at the chest
// points near the hero, with their results applied at once; boss and mini-boss chests left at
// dying bosses, whose opening is passed on (OnChestOpened) to pause the battle for the reward.
// It receives the chest spawns of the monsters' loot through the drop controller.
#include <memory>
#include <vector>

#include "battle/monsters/IMonsterLoot.h"
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "play/chests/ChestType.h"

namespace core {
class GlobalTimer;
}
namespace economy {
class BankController;
}
namespace engine {
class Transform;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class AllChestsConfigs;
class Chapter;
class ChestFactory;
class DropController;
class DropParentView;
class IChest;
class InBattleChest;
class MonstersController;
class PlayerController;
class PointSpawnChest;

class ChestController final : public IMonsterLoot {
  public:
    // Two points closer than this (squared distance) are the same point.
    static constexpr float SamePointSqrDistance = 1e-10f;

    QUILLON_INJECT(ChestController, AllChestsConfigs& allChestsConfigs, ChestFactory& chestFactory,
                   olm::quillon::EngineObjectContainer& engineObjects);
    ~ChestController() override;
    ChestController(const ChestController&) = delete;
    ChestController& operator=(const ChestController&) = delete;

    // A boss or mini-boss chest was opened: the battle pauses for its reward.
    engine::Event<IChest&> OnChestOpened;

    // Battle set-up: remembers the collaborators, listens to every chest point, takes the
    // chapter's chest interval and the drop parent as the chests' parent, and becomes the
    // drops' receiver of boss chest spawns. Frees the chests of the battle before.
    void Initialize(const std::vector<PointSpawnChest*>& chestSpawnPoints,
                    core::GlobalTimer& globalTimer, const Chapter& chapter,
                    PlayerController& playerController, DropController& dropController,
                    MonstersController& monstersController, economy::BankController& bank);
    // Nothing without a BattleChest entry; otherwise one timer step now and one per counted
    // second.
    void StartSpawnBattleChests();
    void StopSpawnBattleChest();
    void ContinueSpawnBattleChests();
    // A chest of `type` at the monster's body; nothing unless its template is a BossChest.
    void SpawnChest(IMonster& monster, ChestType type);
    // Battle end: the timer stops and every chest still on the map goes back to the pool.
    void QuitBattle();

    // The loot hook: drops go on to the drop controller, chests are spawned here.
    void DropExp(IMonster& monster) override;
    void DropFood(IMonster& monster) override;
    void DropMagnet(IMonster& monster) override;
    void SpawnMiniBossChest(IMonster& monster) override {
        SpawnChest(monster, ChestType::MiniBossChest);
    }
    void SpawnBossChest(IMonster& monster) override { SpawnChest(monster, ChestType::BossChest); }

    // Chests on the map not yet given back, in spawn order.
    const std::vector<IChest*>& GetSpawnedChests() const { return _spawnedChests; }
    // Points whose zone holds the hero and that carry no chest.
    const std::vector<PointSpawnChest*>& GetAvailablePoints() const { return _availablePoints; }
    // Counted seconds toward the next battle chest; carried over between battles.
    float GetSecondsAccumulator() const { return _secondsAccumulator; }
    float GetChestInterval() const { return _chestInterval; }

  private:
    void TimerStep();
    void SpawnBattleChest();
    void SubscribeTimer();
    void UnsubscribeTimer();
    void SubscribePoint(PointSpawnChest& point);
    void UnsubscribePoint(PointSpawnChest& point);
    void PointEnter(PointSpawnChest& point);
    void PointExit(PointSpawnChest& point);
    void SubscribeResults(InBattleChest& chest);
    void UnsubscribeResults(InBattleChest& chest);
    void GoldDropped(IChest& chest);
    void FoodDropped(IChest& chest);
    void MagnetDropped(IChest& chest);
    void BombDropped(IChest& chest);
    // A battle chest's result was applied: its point takes a chest again.
    void ResetChest(IChest& chest);
    void BossChestOpened(IChest& chest);
    void UnsubscribeChest(IChest& chest);
    void ReleaseChests();
    void WarmPools();
    void ForgetPoints();
    bool IsSpawned(const IChest& chest) const;

    AllChestsConfigs& _allChestsConfigs;
    ChestFactory& _chestFactory;
    olm::quillon::EngineObjectContainer& _engineObjects;

    core::GlobalTimer* _globalTimer = nullptr;
    PlayerController* _playerController = nullptr;
    DropController* _dropController = nullptr;
    MonstersController* _monstersController = nullptr;
    economy::BankController* _bank = nullptr;
    engine::Handle<DropParentView> _chestParent;
    const InBattleChest* _battleChestConfig = nullptr;
    bool _timerSubscribed = false;

    std::vector<engine::Handle<PointSpawnChest>> _allPoints;  // points die with the scene
    std::vector<PointSpawnChest*> _availablePoints;
    std::vector<IChest*> _spawnedChests;
    // Every chest made since the battle began. A chest may still be running its own event when
    // it leaves the map (a result that ends the battle), so chests are freed only at the next
    // set-up.
    std::vector<std::unique_ptr<IChest>> _chests;
    float _secondsAccumulator = 0.0f;
    float _chestInterval = 60.0f;
};

}  // namespace battle
