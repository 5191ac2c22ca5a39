/*
 * Drives a battle's monster spawning from the global timer. Each second tick first spawns for the
 * current second, a regular batch plus the scheduled specials, and then advances the wave clock,
 * whose step decides which events fire. Frame ticks are subscribed only while nests are active and
 * make them summon. Every spawn path ends in Register, which initialises the monster and hands it
 * to the monsters controller. StartSpawnMonsters has to come first, because it sets the chapter,
 * the scene parent and the clock that the other methods read.
 */
#include "battle/spawning/WaveSpawnController.h"

#include "battle/chapters/Chapter.h"
#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/MiniBossController.h"
#include "battle/spawning/MonsterParentView.h"
#include "battle/spawning/MonsterSpawnPresetsConfig.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveAmountMonstersConfig.h"
#include "battle/targeting/TargetProvider.h"
#include "battle/units/FpsController.h"
#include "battle/units/UnitFactory.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/IDeltaTimeSource.h"
#include "core/ObjectPoolExtensions.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"

namespace battle {

namespace {

// Uniform choice. The upper bound of Range is exclusive, so three kinds give an index of 0, 1 or
// 2. Null for an empty list, which callers treat as nothing to spawn.
const MonsterSpawnConfig* PickKind(const std::vector<MonsterSpawnConfig*>& kinds) {
    if (kinds.empty()) return nullptr;
    return kinds[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(kinds.size())))];
}

engine::Vector3 OnGround(engine::Vector3 point) {
    return {point.x, 0.0f, point.z};
}

}  // namespace

WaveSpawnController::WaveSpawnController(
    core::GlobalTimer& globalTimer, core::IDeltaTimeSource& deltaTimeSource,
    MonstersController& monstersController, UnitFactory& unitFactory, FpsController& fpsController,
    PlayerController& playerController, TargetProvider& targetProvider,
    RandomPointsProvider& randomPointsProvider, MiniBossController& miniBossController,
    olm::quillon::EngineObjectContainer& engineObjects,
    WaveAmountMonstersConfig& waveAmountMonstersConfig,
    MonsterSpawnPresetsConfig& monsterSpawnPresetsConfig)
    : _globalTimer(globalTimer),
      _deltaTimeSource(deltaTimeSource),
      _monstersController(monstersController),
      _unitFactory(unitFactory),
      _fpsController(fpsController),
      _playerController(playerController),
      _targetProvider(targetProvider),
      _randomPointsProvider(randomPointsProvider),
      _miniBossController(miniBossController),
      _engineObjects(engineObjects),
      _waveAmountMonstersConfig(waveAmountMonstersConfig),
      _monsterSpawnPresetsConfig(monsterSpawnPresetsConfig) {
    // SpawnNest enforces the same limit, so the vector never reallocates while nests come and go.
    _nests.reserve(MaxActiveNests);
}

WaveSpawnController::~WaveSpawnController() {
    Dispose();
}

// The tick handlers and the delayed calls all hold `this`, so they must be gone before the
// controller is; otherwise the timer or a tween would call into a destroyed object.
void WaveSpawnController::Dispose() {
    _globalTimer.OnSecondTick.Remove<&WaveSpawnController::OnSecondTick>(this);
    _globalTimer.OnEveryTick.Remove<&WaveSpawnController::OnEveryTick>(this);
    KillDelayedCalls();
    _nests.clear();
    _isSpawning = false;
}

// Resets all state of the previous battle before the first spawn. The power factor is fixed here
// for the whole chapter, while the wave multiplier is read from the clock at each spawn.
void WaveSpawnController::StartSpawnMonsters(Chapter& chapter) {
    _currentChapter = &chapter;
    _monstersController.ResetFrags();
    _monstersController.ResetDamageBySkill();
    _clock.Reset(chapter.IsEndless, static_cast<int>(chapter.MonsterConfigs.size()));
    _bossIndex = 0;
    _monsterPowerFactor = WaveClock::ChapterPowerFactor(chapter.IsEndless, chapter.ChapterNumber,
                                                        chapter.PowerCorrectionFactor);
    _elapsedTime = 0.0f;
    _indexSpawnPointNest = 0;

    // Removing first keeps a single subscription when a battle starts again without a stop; two
    // would spawn double batches and advance the clock by two seconds per tick.
    _globalTimer.OnSecondTick.Remove<&WaveSpawnController::OnSecondTick>(this);
    _globalTimer.OnSecondTick.Add<&WaveSpawnController::OnSecondTick>(this);
    _isSpawning = true;
    _targetProvider.Initialization(_monstersController, _playerController);

    MonsterParentView* parent = nullptr;
    _monsterParent = _engineObjects.TryGetObject(parent) ? &parent->GetTransform() : nullptr;
    // The second tick is already subscribed, so without a parent the clock still counts waves and
    // raises its events, while the spawn paths return early.
    if (!_monsterParent) return;
    ReserveForBattle();

    if (engine::TweenService* tweens = Tweens())
        _fpsSample = tweens->DelayedCall(FpsSampleDelay, [this] { _unitFactory.CheckLowFps(); });
    // The first batch appears at once instead of waiting for the first second tick.
    SpawnRegularBatch();
}

// The clock and the boss index are left alone, so ContinueSpawnMonsters resumes at the same wave
// and second.
void WaveSpawnController::StopSpawnMonsters() {
    _globalTimer.OnSecondTick.Remove<&WaveSpawnController::OnSecondTick>(this);
    _isSpawning = false;
    // Nests outside the wave state would summon into the boss arena, or after the battle.
    StopAllNests();
    _fpsSample.Kill();
    _monstersController.ClearAllMonsters();
}

// Moves on to the next boss, so CheckVictory has to be asked before this call: with three bosses,
// resuming after the second one sets the index to 2, which CheckVictory already counts as won.
void WaveSpawnController::ContinueSpawnMonsters() {
    ++_bossIndex;
    _globalTimer.OnSecondTick.Remove<&WaveSpawnController::OnSecondTick>(this);
    _globalTimer.OnSecondTick.Add<&WaveSpawnController::OnSecondTick>(this);
    _isSpawning = true;
}

void WaveSpawnController::JumpToWave(int wave) {
    if (!_currentChapter) return;
    _clock.JumpBefore(wave);
    _bossIndex = 0;
    // Counts the boss waves before the target as beaten. In a main-line chapter a jump to wave 10
    // counts only wave 5, so the index becomes 1 and wave 10 brings the second boss.
    for (int w = 1; w < wave; ++w)
        if (WaveSchedule::IsBossWave(w, _currentChapter->IsEndless)) ++_bossIndex;
}

// An endless chapter cycles through its bosses: with three of them, index 4 gives entry 1. A
// main-line chapter returns null past its last boss.
MonsterSpawnConfig* WaveSpawnController::GetBossConfig() const {
    if (!_currentChapter || _currentChapter->BossConfigs.empty()) return nullptr;
    const auto& bosses = _currentChapter->BossConfigs;
    const int count = static_cast<int>(bosses.size());
    if (_currentChapter->IsEndless) return bosses[static_cast<std::size_t>(_bossIndex % count)];
    return _bossIndex < count ? bosses[static_cast<std::size_t>(_bossIndex)] : nullptr;
}

bool WaveSpawnController::CheckVictory() const {
    if (!_currentChapter || _currentChapter->IsEndless) return false;
    // True from the last boss on, index 2 of three. The size is cast before the subtraction, since
    // an unsigned 0 - 1 would wrap to a huge number; an empty list gives -1 and so counts as won.
    return _bossIndex >= static_cast<int>(_currentChapter->BossConfigs.size()) - 1;
}

// Returns a monster that is already registered, or null when the wave has no kinds or nothing
// could be built. Callers must not delete it.
IMonster* WaveSpawnController::SummonMonster(engine::Transform& spawnPoint) {
    const MonsterSpawnConfig* kind = PickKind(CurrentWaveKinds());
    if (!kind) return nullptr;
    // The wave multiplier stands in for the power factor, so the chapter does not scale it.
    return SpawnOne(*kind, spawnPoint.Position(), HeroTransform(), false, _clock.WaveMultiplier(),
                    1.0f);
}

void WaveSpawnController::OnSecondTick() {
    // Read before the advance below, so the specials belong to the second that is ending and not
    // to the next one.
    const int wave = _clock.Wave();
    const int second = _clock.ElapsedSeconds();
    // At a low frame rate spawning goes on only while the field is below the crowd limit. The
    // clock advances either way, so specials due in a skipped second are dropped, not postponed.
    const bool roomToSpawn =
        !_fpsController.IsLowFps() ||
        _monstersController.GetSpawnedMonstersBase().Count() < CrowdedMonsterCount;
    if (roomToSpawn) {
        SpawnRegularBatch();
        SpawnSpecials(wave, second);
    }
    const WaveClockStep step = _clock.AdvanceSecond();
    if (step.InvasionWarning) OnAttention.Invoke(false);
    if (step.BossWarning) OnAttention.Invoke(true);
    // Raised last, when this tick's spawns are registered, so a handler that calls
    // StopSpawnMonsters clears them as well.
    if (step.EnterBoss) OnBossWave.Invoke();
}

// One kind is drawn for the whole batch, but each monster gets its own random point. These are the
// only spawns that pass true for despawning outside the hero's range.
void WaveSpawnController::SpawnRegularBatch() {
    if (!_monstersEnabled || !_monsterParent || !_currentChapter) return;
    const MonsterSpawnConfig* kind = PickKind(CurrentWaveKinds());
    if (!kind) return;
    if (_clock.IsMonsterInvasion()) {
        // The cast drops the fraction, so a product of 7.5 spawns 7.
        _amount = static_cast<int>(static_cast<float>(kind->Amount) * InvasionAmountFactor);
    } else {
        // The clock counts waves from 0 and the table from 1, so the first wave reads row 1.
        _amount = _waveAmountMonstersConfig.RollAmount(_clock.Wave() + 1, kind->MonsterType);
    }
    const float power = _monsterPowerFactor;
    const float multiplier = _clock.WaveMultiplier();
    for (int i = 0; i < _amount; ++i)
        SpawnOne(*kind, _randomPointsProvider.GetMonsterSpawnPoint(), HeroTransform(), true, power,
                 multiplier);
}

void WaveSpawnController::SpawnSpecials(int wave, int second) {
    if (!_monsterParent || !_currentChapter) return;
    const bool invasion = _clock.IsMonsterInvasion();
    int roll = 0;
    if (WaveSchedule::NeedsRandomSpecial(wave, second, invasion)) {
        // Range excludes its upper bound, so the + 1 makes this a roll of 1 to 6. In other seconds
        // the roll stays 0, and the last random special is left as it was.
        roll = engine::Random::Range(1, WaveSchedule::RandomSpecialSides + 1);
        _lastRandomSpecial = roll;
    }
    const SpecialSpawnList specials = WaveSchedule::SpecialsAt(wave, second, invasion, roll);
    for (int i = 0; i < specials.Count; ++i) {
        switch (specials.Items[static_cast<std::size_t>(i)]) {
            case SpecialSpawn::MiniBoss:
                SpawnMiniBoss();
                break;
            case SpecialSpawn::Flock:
                SpawnFlock();
                break;
            case SpecialSpawn::Nest:
                SpawnNest();
                break;
            case SpecialSpawn::Circle:
                SpawnCircle();
                break;
        }
    }
}

// Skips SpawnOne because the mini-boss controller has already built the monster, leaving only
// Register. Note the argument order: the wave multiplier comes before the power factor here, the
// reverse of SpawnOne. Both are floats, so a swap would compile without complaint.
void WaveSpawnController::SpawnMiniBoss() {
    const engine::Vector3 point = _randomPointsProvider.GetMonsterSpawnPoint();
    std::unique_ptr<IMonster> miniBoss = _miniBossController.SpawnMiniBoss(
        _monsterParent, _clock.WaveMultiplier(), _monsterPowerFactor, HeroID());
    if (miniBoss) Register(std::move(miniBoss), OnGround(point), HeroTransform(), false);
}

// Places the preset around the hero's current position and sends every monster after the hero.
// Positions are read while the preset is placed, so recycling comes after the loop.
void WaveSpawnController::SpawnCircle() {
    const MonsterSpawnConfig* kind = PickKind(_currentChapter->CircleMonstersConfigs);
    engine::Transform* hero = HeroTransform();
    if (!kind || !hero) return;
    MonsterSpawnPreset* preset =
        PlacePreset(static_cast<int>(MonsterSpawnType::Circle), hero->Position());
    if (!preset) return;
    for (engine::Transform* point : preset->SpawnPoints)
        SpawnOne(*kind, point->Position(), hero, false, _monsterPowerFactor,
                 _clock.WaveMultiplier());
    core::ObjectPoolExtensions::Recycle(preset);
}

// Each member walks to its own destination point instead of chasing the hero. Taking the smaller
// count keeps the pair index within both lists.
void WaveSpawnController::SpawnFlock() {
    const MonsterSpawnConfig* kind = PickKind(_currentChapter->FlockMonstersConfigs);
    engine::Transform* hero = HeroTransform();
    if (!kind || !hero) return;
    MonsterSpawnPreset* preset =
        PlacePreset(static_cast<int>(MonsterSpawnType::Flock), hero->Position());
    if (!preset) return;
    const std::size_t count =
        std::min(preset->SpawnPoints.size(), preset->DestinationPoints.size());
    for (std::size_t i = 0; i < count; ++i)
        SpawnOne(*kind, preset->SpawnPoints[i]->Position(), preset->DestinationPoints[i], false,
                 _monsterPowerFactor, _clock.WaveMultiplier());
    // Back in the pool its points keep their world positions, so the flock still has a goal.
    core::ObjectPoolExtensions::Recycle(preset);
}

void WaveSpawnController::SpawnNest() {
    MonsterSpawnConfig* kind =
        const_cast<MonsterSpawnConfig*>(PickKind(_currentChapter->NestMonstersConfigs));
    if (!kind || static_cast<int>(_nests.size()) >= MaxActiveNests) return;
    _indexSpawnPointNest = 0;
    MonsterSpawnPreset* preset =
        PlacePreset(static_cast<int>(MonsterSpawnType::Nest),
                    OnGround(_randomPointsProvider.GetMonsterSpawnPoint()));
    if (!preset) return;
    ActiveNest nest;
    nest.preset = preset;
    nest.kind = kind;
    nest.id = _nextNestId++;
    if (engine::TweenService* tweens = Tweens()) {
        // The callback captures an id, because erasing another nest shifts the elements and would
        // make an index or a pointer refer to the wrong one. Without a tween service no lifetime
        // is scheduled, and the nest lasts until StopAllNests or Dispose.
        const int id = nest.id;
        nest.lifetime = tweens->DelayedCall(
            NestLifetime, [this, id] { EndNest(id); }, true);
    }
    // The first nest switches the frame tick on, and EndNest switches it off after the last, so
    // battles without nests pay nothing per frame.
    if (_nests.empty()) {
        _globalTimer.OnEveryTick.Remove<&WaveSpawnController::OnEveryTick>(this);
        _globalTimer.OnEveryTick.Add<&WaveSpawnController::OnEveryTick>(this);
    }
    _nests.push_back(nest);
}

void WaveSpawnController::OnEveryTick() {
    const float frameTime = _deltaTimeSource.DeltaTime();
    // Index loop: summoning never adds or ends nests; EndNest runs from a tween callback.
    for (std::size_t n = 0; n < _nests.size(); ++n) {
        // One accumulator serves all nests. Each nest that finds it short of the interval adds the
        // frame time, so two nests fill it twice as fast as one. The nest that finds it full takes
        // one interval off, keeping the remainder, and summons.
        if (_elapsedTime < NestSummonInterval) {
            _elapsedTime += frameTime;
            continue;
        }
        _elapsedTime -= NestSummonInterval;
        const ActiveNest& nest = _nests[n];
        const auto& points = nest.preset->SpawnPoints;
        if (points.empty()) continue;
        // Cycles through the points: with four of them the order is 0, 1, 2, 3, 0. The test comes
        // before the access because nests share the index.
        if (_indexSpawnPointNest >= static_cast<int>(points.size())) _indexSpawnPointNest = 0;
        engine::Transform* point = points[static_cast<std::size_t>(_indexSpawnPointNest)];
        ++_indexSpawnPointNest;
        SpawnOne(*nest.kind, point->Position(), HeroTransform(), false, _monsterPowerFactor,
                 _clock.WaveMultiplier());
    }
}

// An id that is no longer listed recycles nothing. The loop must leave right after the erase,
// which invalidates the iterator.
void WaveSpawnController::EndNest(int id) {
    for (auto it = _nests.begin(); it != _nests.end(); ++it) {
        if (it->id != id) continue;
        core::ObjectPoolExtensions::Recycle(it->preset);
        _nests.erase(it);
        break;
    }
    if (_nests.empty()) _globalTimer.OnEveryTick.Remove<&WaveSpawnController::OnEveryTick>(this);
}

// The lifetime calls are killed too, since these presets go back to the pool here and EndNest has
// nothing left to do for them. Monsters already summoned are not touched.
void WaveSpawnController::StopAllNests() {
    for (ActiveNest& nest : _nests) {
        nest.lifetime.Kill();
        core::ObjectPoolExtensions::Recycle(nest.preset);
    }
    _nests.clear();
    _globalTimer.OnEveryTick.Remove<&WaveSpawnController::OnEveryTick>(this);
}

void WaveSpawnController::KillDelayedCalls() {
    _fpsSample.Kill();
    for (ActiveNest& nest : _nests) nest.lifetime.Kill();
}

// Builds one monster and registers it at the point, flattened to the ground. Returns null, with
// nothing registered, without a scene parent or when the factory gives none.
IMonster* WaveSpawnController::SpawnOne(const MonsterSpawnConfig& kind, engine::Vector3 point,
                                        engine::Transform* target, bool despawnOutsideHeroRange,
                                        float powerFactor, float waveMultiplier) {
    if (!_monsterParent) return nullptr;
    std::unique_ptr<IMonster> monster = _unitFactory.SpawnMonster(
        _currentChapter, kind, HeroID(), _monsterParent, powerFactor, waveMultiplier);
    if (!monster) return nullptr;
    return Register(std::move(monster), OnGround(point), target, despawnOutsideHeroRange);
}

IMonster* WaveSpawnController::Register(std::unique_ptr<IMonster> monster, engine::Vector3 point,
                                        engine::Transform* target, bool despawnOutsideHeroRange) {
    // Init has to run before the hand-over: the move below empties the pointer, and the controller
    // should receive a monster that already has its position and target.
    monster->Init(_globalTimer, point, target);
    if (despawnOutsideHeroRange) monster->SetDestroyColliderID(HeroDestroyColliderID());
    return _monstersController.RegisterMonster(std::move(monster));
}

// Null when no template exists for the type, as before BuildTemplates. The caller must recycle the
// result: circle and flock do so right after spawning, a nest when it ends.
MonsterSpawnPreset* WaveSpawnController::PlacePreset(int spawnType, engine::Vector3 position) {
    MonsterSpawnPreset* prefab =
        _monsterSpawnPresetsConfig.Find(static_cast<MonsterSpawnType>(spawnType));
    if (!prefab) return nullptr;
    // Pooled: a flock's monsters walk to the preset's points after it is recycled, and a
    // preset with no pool would be destroyed under them.
    return core::ObjectPoolExtensions::CreatePoolAndSpawn(*prefab, nullptr, position,
                                                          engine::Quaternion::Identity(), 1);
}

const std::vector<MonsterSpawnConfig*>& WaveSpawnController::CurrentWaveKinds() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<MonsterSpawnConfig*> none;
    if (!_currentChapter || _currentChapter->MonsterConfigs.empty()) return none;
    const auto& waves = _currentChapter->MonsterConfigs;
    // Loading guarantees the waves a run reaches; past them the last wave repeats.
    const std::size_t index =
        std::min(static_cast<std::size_t>(_clock.WaveIndex()), waves.size() - 1);
    return waves[index];
}

engine::TweenService* WaveSpawnController::Tweens() const {
    if (!_monsterParent) return nullptr;
    engine::Scene& scene = _monsterParent->GetScene();
    return scene.HasEngine() ? &scene.GetEngine().GetTweens() : nullptr;
}

// Runs before the first batch, so the containers grow up front and not in the middle of a fight.
// It needs a scene parent, which StartSpawnMonsters has checked by then.
void WaveSpawnController::ReserveForBattle() {
    // A monster brings its body and at most one more volume; each volume touches a few others
    // (the hero's range volumes, a spell's area) at a time.
    constexpr int CollidersPerMonster = 2;
    constexpr int PairsPerMonster = 8;
    constexpr int Capacity = BattleMonsterCapacity;
    _monstersController.Reserve(Capacity);
    _targetProvider.Reserve(Capacity);
    _globalTimer.OnEveryTick.Reserve(static_cast<std::size_t>(Capacity) + 64);
    engine::Scene& scene = _monsterParent->GetScene();
    if (!scene.HasEngine()) return;
    engine::PhysicsWorld& physics = scene.GetEngine().GetPhysics();
    // The scene already has colliders, so the battle's share is added to the current count. A
    // capacity of 100 would reserve 200 further colliders and 800 pairs.
    physics.Reserve(physics.ColliderCount() + Capacity * CollidersPerMonster,
                    Capacity * PairsPerMonster);
}

// Asked anew for each spawn instead of being cached. Circles and flocks, which need a position to
// centre on, give up when it is null.
engine::Transform* WaveSpawnController::HeroTransform() const {
    return _playerController.GetPlayerPosition();
}

int WaveSpawnController::HeroID() const {
    return _playerController.GetPlayerID();
}

int WaveSpawnController::HeroDestroyColliderID() const {
    return _playerController.GetColliderId();
}

}  // namespace battle
