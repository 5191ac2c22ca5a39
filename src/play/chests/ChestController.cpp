/*
 * Spawns chests during a battle and routes what comes out of them. Initialize has to run first, as
 * it supplies the timer, the parent and the spawn points; after that each second tick either
 * counts toward the next battle chest or places one at a random available point. A placed chest
 * takes its point out of use until one of the result handlers applies the effect and ResetChest
 * frees the point. Boss chests come from monster loot instead, use no point and only have their
 * opening passed on. Chests are owned by _chests, while _spawnedChests holds plain pointers to
 * those still in play.
 */
#include "play/chests/ChestController.h"

#include <algorithm>

#include "battle/chapters/Chapter.h"
#include "battle/drops/DropController.h"
#include "battle/drops/DropParentView.h"
#include "battle/level/PointSpawnChest.h"
#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/ObjectPoolExtensions.h"
#include "economy/bank/BankController.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "play/chests/AllChestsConfigs.h"
#include "play/chests/BattleChestView.h"
#include "play/chests/BossChest.h"
#include "play/chests/BossChestView.h"
#include "play/chests/ChestFactory.h"
#include "play/chests/InBattleChest.h"

namespace battle {

namespace {
// A few chests stand on the map at a time; more copies are made on demand.
constexpr int BattleChestPool = 4;
constexpr int BossChestPool = 2;

// Removes the first match only and ignores a missing item, so the lists it serves must not hold
// duplicates.
template <class T>
void Forget(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

ChestController::ChestController(AllChestsConfigs& allChestsConfigs, ChestFactory& chestFactory,
                                 olm::quillon::EngineObjectContainer& engineObjects)
    : _allChestsConfigs(allChestsConfigs),
      _chestFactory(chestFactory),
      _engineObjects(engineObjects) {}

// The timer, points and chests hold callbacks into this object, so they are dropped before it
// goes.
ChestController::~ChestController() {
    UnsubscribeTimer();
    ForgetPoints();
    for (IChest* chest : _spawnedChests) UnsubscribeChest(*chest);
}

void ChestController::Initialize(const std::vector<PointSpawnChest*>& chestSpawnPoints,
                                 core::GlobalTimer& globalTimer, const Chapter& chapter,
                                 PlayerController& playerController, DropController& dropController,
                                 MonstersController& monstersController,
                                 economy::BankController& bank) {
    // The old battle is taken down before the new collaborators are stored, because
    // UnsubscribeTimer still needs the old timer pointer.
    UnsubscribeTimer();
    // Has to come before _chests.clear(), since _spawnedChests points at objects that _chests
    // owns.
    ReleaseChests();
    _chests.clear();
    ForgetPoints();

    _globalTimer = &globalTimer;
    _playerController = &playerController;
    _dropController = &dropController;
    _monstersController = &monstersController;
    _bank = &bank;
    for (PointSpawnChest* point : chestSpawnPoints) {
        if (!point) continue;
        _allPoints.emplace_back(point);
        SubscribePoint(*point);
    }
    _chestInterval = chapter.ChestSpawnTime;
    DropParentView* parent = nullptr;
    _engineObjects.TryGetObject(parent);
    _chestParent = parent;
    // Until StartSpawnBattleChests finds a template again, ContinueSpawnBattleChests does nothing.
    _battleChestConfig = nullptr;
    WarmPools();
    dropController.SetChestLoot(this);
}

// The template's concrete type picks the pool size. Entries of another type, without a chest or
// without a view template get no pool.
void ChestController::WarmPools() {
    for (const auto& [type, config] : _allChestsConfigs.ChestsConfigsMap) {
        if (auto* battleChest = dynamic_cast<const InBattleChest*>(config.Chest);
            battleChest && battleChest->ConfigChestView)
            core::ObjectPoolExtensions::CreatePool(*battleChest->ConfigChestView, BattleChestPool);
        else if (auto* bossChest = dynamic_cast<const BossChest*>(config.Chest);
                 bossChest && bossChest->ConfigChestView)
            core::ObjectPoolExtensions::CreatePool(*bossChest->ConfigChestView, BossChestPool);
    }
}

void ChestController::StartSpawnBattleChests() {
    const ChestConfig* config = _allChestsConfigs.Find(ChestType::BattleChest);
    auto* battleChest = config ? dynamic_cast<const InBattleChest*>(config->Chest) : nullptr;
    if (!battleChest) return;
    _battleChestConfig = battleChest;
    SubscribeTimer();
    TimerStep();
}

// Resumes after a stop with the template and the counted seconds kept; it also takes one step at
// once, like the start.
void ChestController::ContinueSpawnBattleChests() {
    if (!_battleChestConfig) return;
    SubscribeTimer();
    TimerStep();
}

void ChestController::StopSpawnBattleChest() {
    UnsubscribeTimer();
}

void ChestController::SubscribeTimer() {
    if (!_globalTimer) return;
    // Start and Continue may both run without a stop between them; a second registration would
    // count two seconds per tick.
    _globalTimer->OnSecondTick.Remove<&ChestController::TimerStep>(this);
    _globalTimer->OnSecondTick.Add<&ChestController::TimerStep>(this);
    _timerSubscribed = true;
}

void ChestController::UnsubscribeTimer() {
    if (_globalTimer && _timerSubscribed)
        _globalTimer->OnSecondTick.Remove<&ChestController::TimerStep>(this);
    _timerSubscribed = false;
}

// Counts up to the interval, then spawns on a later step. With an interval of 60, sixty steps
// bring the count from 0 to 60 and the next one spawns. While no point is available the count
// stands still, so a long wait leads to one chest and not to several in a row.
void ChestController::TimerStep() {
    if (_secondsAccumulator < _chestInterval) {
        _secondsAccumulator += 1.0f;
        return;
    }
    // Due, but the hero stands in no free chest zone: the spawn waits for the next step.
    if (_availablePoints.empty()) return;
    // Subtracting keeps the fraction: with an interval of 2.5 the count reaches 3, and 0.5 carries
    // over to the next chest.
    _secondsAccumulator -= _chestInterval;
    SpawnBattleChest();
}

void ChestController::SpawnBattleChest() {
    DropParentView* parent = _chestParent.Get();
    if (!_battleChestConfig || !parent || _availablePoints.empty()) return;
    const int count = static_cast<int>(_availablePoints.size());
    PointSpawnChest* point =
        _availablePoints[static_cast<std::size_t>(engine::Random::Range(0, count))];
    std::unique_ptr<InBattleChest> chest = _chestFactory.CreateBattleChest(
        *_battleChestConfig, parent->GetTransform(), point->GetTransform().Position());
    SubscribeResults(*chest);
    // An occupied point stops listening as well as leaving the list; otherwise the hero could step
    // out and in again and make it available under its chest.
    UnsubscribePoint(*point);
    Forget(_availablePoints, point);
    // Taken before the move; the chest itself stays at the same address when its owner pointer
    // goes into _chests.
    _spawnedChests.push_back(chest.get());
    _chests.push_back(std::move(chest));
}

// Needs a boss template, a living parent and a monster view to take the position from; if one is
// missing, the call ends without a chest.
void ChestController::SpawnChest(IMonster& monster, ChestType type) {
    const ChestConfig* config = _allChestsConfigs.Find(type);
    auto* bossChest = config ? dynamic_cast<const BossChest*>(config->Chest) : nullptr;
    DropParentView* parent = _chestParent.Get();
    MonsterView* body = monster.GetMonsterView();
    if (!bossChest || !parent || !body) return;
    std::unique_ptr<BossChest> chest = _chestFactory.CreateBossChest(
        *bossChest, parent->GetTransform(), body->GetTransform().Position());
    chest->OnChestOpened.Remove<&ChestController::BossChestOpened>(this);
    chest->OnChestOpened.Add<&ChestController::BossChestOpened>(this);
    _spawnedChests.push_back(chest.get());
    _chests.push_back(std::move(chest));
}

// Passes the opening on once. The chest stays in _spawnedChests, so ReleaseChests still reaches it
// at the end of the battle.
void ChestController::BossChestOpened(IChest& chest) {
    chest.OnChestOpened.Remove<&ChestController::BossChestOpened>(this);
    OnChestOpened.Invoke(chest);
}

// Clears earlier registrations first, so one result cannot be applied twice.
void ChestController::SubscribeResults(InBattleChest& chest) {
    UnsubscribeResults(chest);
    chest.OnGoldDropped.Add<&ChestController::GoldDropped>(this);
    chest.OnFoodDropped.Add<&ChestController::FoodDropped>(this);
    chest.OnMagnetropped.Add<&ChestController::MagnetDropped>(this);
    chest.OnBombropped.Add<&ChestController::BombDropped>(this);
}

void ChestController::UnsubscribeResults(InBattleChest& chest) {
    chest.OnGoldDropped.Remove<&ChestController::GoldDropped>(this);
    chest.OnFoodDropped.Remove<&ChestController::FoodDropped>(this);
    chest.OnMagnetropped.Remove<&ChestController::MagnetDropped>(this);
    chest.OnBombropped.Remove<&ChestController::BombDropped>(this);
}

// As in the other three result handlers, the effect comes first and the point is freed after it. A
// missing collaborator skips the effect but still frees the point.
void ChestController::GoldDropped(IChest& chest) {
    if (_bank) _bank->RecieveGold(0, true);
    ResetChest(chest);
}

void ChestController::FoodDropped(IChest& chest) {
    if (_playerController) _playerController->RestoreHealth(0.0f, true);
    ResetChest(chest);
}

void ChestController::MagnetDropped(IChest& chest) {
    if (_dropController) _dropController->ApplyMagnet();
    ResetChest(chest);
}

void ChestController::BombDropped(IChest& chest) {
    if (_monstersController) _monstersController->ApplyBomb();
    ResetChest(chest);
}

void ChestController::ResetChest(IChest& chest) {
    // The result may have ended the battle, which has forgotten the chest and the points.
    if (!IsSpawned(chest)) return;
    if (auto* battleChest = dynamic_cast<InBattleChest*>(&chest)) UnsubscribeResults(*battleChest);
    Forget(_spawnedChests, &chest);
    const engine::Vector3 at = chest.GetPosition();
    // A chest does not know its point, so the point is found again by position. The squared limit
    // of 1e-10 means a distance of 0.00001: an offset of 0.001 gives 1e-6 and no longer matches.
    for (const auto& handle : _allPoints) {
        PointSpawnChest* point = handle.Get();
        if (!point ||
            (point->GetTransform().Position() - at).SqrMagnitude() >= SamePointSqrDistance)
            continue;
        // The point is available at once, because a hero who is still inside the zone may raise no
        // new OnEnter. The search prevents a second entry.
        if (std::find(_availablePoints.begin(), _availablePoints.end(), point) ==
            _availablePoints.end())
            _availablePoints.push_back(point);
        // Listening again lets PointExit take the point off the list when the hero leaves.
        SubscribePoint(*point);
        break;
    }
}

void ChestController::SubscribePoint(PointSpawnChest& point) {
    UnsubscribePoint(point);
    point.OnEnter.Add<&ChestController::PointEnter>(this);
    point.OnExit.Add<&ChestController::PointExit>(this);
}

void ChestController::UnsubscribePoint(PointSpawnChest& point) {
    point.OnEnter.Remove<&ChestController::PointEnter>(this);
    point.OnExit.Remove<&ChestController::PointExit>(this);
}

// A repeated enter adds nothing; a duplicate would survive the single removal in PointExit and
// leave the point available with no hero in it.
void ChestController::PointEnter(PointSpawnChest& point) {
    if (std::find(_availablePoints.begin(), _availablePoints.end(), &point) ==
        _availablePoints.end())
        _availablePoints.push_back(&point);
}

void ChestController::PointExit(PointSpawnChest& point) {
    Forget(_availablePoints, &point);
}

// Handles both kinds of chest: removing a callback that was not added is relied on throughout this
// class.
void ChestController::UnsubscribeChest(IChest& chest) {
    chest.OnChestOpened.Remove<&ChestController::BossChestOpened>(this);
    if (auto* battleChest = dynamic_cast<InBattleChest*>(&chest)) UnsubscribeResults(*battleChest);
}

// Callbacks go before DestroyChest, so nothing raised during it can reach ResetChest and change
// the list being walked. The chest objects stay alive in _chests.
void ChestController::ReleaseChests() {
    for (IChest* chest : _spawnedChests) {
        UnsubscribeChest(*chest);
        chest->DestroyChest();
    }
    _spawnedChests.clear();
}

// Handles skip points that died with the scene. _availablePoints holds plain pointers without that
// check, so it is emptied together with them.
void ChestController::ForgetPoints() {
    for (const auto& handle : _allPoints)
        if (PointSpawnChest* point = handle.Get()) UnsubscribePoint(*point);
    _allPoints.clear();
    _availablePoints.clear();
}

// Compares addresses, which works for a chest already taken off the map because _chests still
// keeps it alive.
bool ChestController::IsSpawned(const IChest& chest) const {
    return std::find(_spawnedChests.begin(), _spawnedChests.end(), &chest) != _spawnedChests.end();
}

// Can run from inside a result handler, which is why it leaves _chests alone and ResetChest checks
// IsSpawned afterwards. The counted seconds are not reset here.
void ChestController::QuitBattle() {
    UnsubscribeTimer();
    ReleaseChests();
    ForgetPoints();
    // From here on the drop controller no longer holds this object as its receiver of chest loot.
    if (_dropController) _dropController->SetChestLoot(nullptr);
}

// This and the next two loot calls are passed straight on, and do nothing before Initialize has
// supplied a drop controller.
void ChestController::DropExp(IMonster& monster) {
    if (_dropController) _dropController->DropExp(monster);
}

void ChestController::DropFood(IMonster& monster) {
    if (_dropController) _dropController->DropFood(monster);
}

void ChestController::DropMagnet(IMonster& monster) {
    if (_dropController) _dropController->DropMagnet(monster);
}

}  // namespace battle
