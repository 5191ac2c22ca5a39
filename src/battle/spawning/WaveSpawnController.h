#pragma once
// The battle's rhythm: the wave clock on the game timer's second tick, a batch of ordinary
// monsters every second around the hero, mini-bosses and special groups (circle, flock, nest) on
// the fixed timetable, invasion waves, the warnings before invasions and bosses, and the boss
// waves. Monsters it makes go into the live-monster table of MonstersController.
#include <memory>
#include <vector>

#include "battle/spawning/WaveClock.h"
#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenHandle.h"

namespace core {
class GlobalTimer;
class IDeltaTimeSource;
}  // namespace core
namespace engine {
class Transform;
class TweenService;
}  // namespace engine
namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class Chapter;
class FpsController;
class IMonster;
class MiniBossController;
class MonsterSpawnConfig;
class MonsterSpawnPreset;
class MonsterSpawnPresetsConfig;
class MonstersController;
class PlayerController;
class RandomPointsProvider;
class TargetProvider;
class UnitFactory;
class WaveAmountMonstersConfig;

class WaveSpawnController : public olm::quillon::IDisposable {
  public:
    static constexpr int CrowdedMonsterCount = 350;  // with a low frame rate, no more spawns
    static constexpr float InvasionAmountFactor = 1.5f;
    static constexpr float NestSummonInterval = 0.2f;  // game seconds between nest monsters
    static constexpr float NestLifetime = 20.0f;       // real seconds
    static constexpr float FpsSampleDelay = 3.0f;
    static constexpr int MaxActiveNests = 16;
    // Live monsters a battle makes room for at its start, well past any chapter's peak, so
    // the lists that follow the field (table, bands, contacts, the attack cadence) never grow
    // during the battle.
    static constexpr int BattleMonsterCapacity = 4096;

    QUILLON_INJECT(WaveSpawnController, core::GlobalTimer& globalTimer,
                   core::IDeltaTimeSource& deltaTimeSource, MonstersController& monstersController,
                   UnitFactory& unitFactory, FpsController& fpsController,
                   PlayerController& playerController, TargetProvider& targetProvider,
                   RandomPointsProvider& randomPointsProvider,
                   MiniBossController& miniBossController,
                   olm::quillon::EngineObjectContainer& engineObjects,
                   WaveAmountMonstersConfig& waveAmountMonstersConfig,
                   MonsterSpawnPresetsConfig& monsterSpawnPresetsConfig);
    ~WaveSpawnController() override;
    WaveSpawnController(const WaveSpawnController&) = delete;
    WaveSpawnController& operator=(const WaveSpawnController&) = delete;

    // A warning three seconds before an invasion (false) or a boss wave (true).
    engine::Event<bool> OnAttention;
    // A boss wave began: the battle machine enters the boss fight, which calls
    // StopSpawnMonsters.
    engine::Event<> OnBossWave;

    void StartSpawnMonsters(Chapter& chapter);
    // The boss fight begins: no more seconds counted, every monster and nest cleared.
    void StopSpawnMonsters();
    // After a boss: the next boss, and the clock runs again.
    void ContinueSpawnMonsters();
    void QuitBattle() { StopSpawnMonsters(); }
    void Dispose() override;

    int GetCurrentWave() const { return _clock.Wave() + 1; }
    Chapter* GetCurrentChapter() const { return _currentChapter; }
    // BossConfigs[bossIndex]. The endless chapter meets more bosses than it lists and reuses
    // them in order; null without a chapter or, in a main-line chapter, past its last boss.
    MonsterSpawnConfig* GetBossConfig() const;
    // The boss just killed was the chapter's last (never in the endless chapter).
    bool CheckVictory() const;
    // One extra ordinary monster of the current wave for a boss skill, unscaled by the chapter.
    IMonster* SummonMonster(engine::Transform& spawnPoint);

    // Developer switch: with monsters off, regular batches are skipped.
    void SetMonstersEnabled(bool enabled) { _monstersEnabled = enabled; }
    // Developer switch: the next counted second enters `wave` (0-based); the bosses of the
    // skipped waves count as met.
    void JumpToWave(int wave);

    const WaveClock& GetWaveClock() const { return _clock; }
    float GetMonsterPowerFactor() const { return _monsterPowerFactor; }
    int GetBossIndex() const { return _bossIndex; }
    int GetActiveNestCount() const { return static_cast<int>(_nests.size()); }
    // The last regular roll, for inspection.
    int GetLastAmount() const { return _amount; }
    int GetLastRandomSpecial() const { return _lastRandomSpecial; }

    // One counted second: batch and specials (unless the field is full on a slow device),
    // then the clock. Public so a battle can be stepped second by second.
    void OnSecondTick();

  private:
    struct ActiveNest {
        MonsterSpawnPreset* preset = nullptr;
        MonsterSpawnConfig* kind = nullptr;
        engine::TweenHandle lifetime;  // the real-time call that ends the nest
        int id = 0;
    };

    void SpawnRegularBatch();
    void SpawnSpecials(int wave, int second);
    void SpawnMiniBoss();
    void SpawnCircle();
    void SpawnFlock();
    void SpawnNest();
    void OnEveryTick();
    void EndNest(int id);
    void StopAllNests();
    void KillDelayedCalls();

    // Builds, initialises and registers one monster; null when the factory gives none.
    IMonster* SpawnOne(const MonsterSpawnConfig& kind, engine::Vector3 point,
                       engine::Transform* target, bool despawnOutsideHeroRange, float powerFactor,
                       float waveMultiplier);
    IMonster* Register(std::unique_ptr<IMonster> monster, engine::Vector3 point,
                       engine::Transform* target, bool despawnOutsideHeroRange);
    MonsterSpawnPreset* PlacePreset(int spawnType, engine::Vector3 position);
    const std::vector<MonsterSpawnConfig*>& CurrentWaveKinds() const;
    engine::Transform* HeroTransform() const;
    void ReserveForBattle();
    int HeroID() const;
    int HeroDestroyColliderID() const;
    engine::TweenService* Tweens() const;

    core::GlobalTimer& _globalTimer;
    core::IDeltaTimeSource& _deltaTimeSource;
    MonstersController& _monstersController;
    UnitFactory& _unitFactory;
    FpsController& _fpsController;
    PlayerController& _playerController;
    TargetProvider& _targetProvider;
    RandomPointsProvider& _randomPointsProvider;
    MiniBossController& _miniBossController;
    olm::quillon::EngineObjectContainer& _engineObjects;
    WaveAmountMonstersConfig& _waveAmountMonstersConfig;
    MonsterSpawnPresetsConfig& _monsterSpawnPresetsConfig;

    Chapter* _currentChapter = nullptr;
    engine::Transform* _monsterParent = nullptr;
    WaveClock _clock;
    int _bossIndex = 0;
    float _monsterPowerFactor = 1.0f;
    float _elapsedTime = 0.0f;     // shared by every active nest
    int _indexSpawnPointNest = 0;  // shared by every active nest
    std::vector<ActiveNest> _nests;
    engine::TweenHandle _fpsSample;
    int _nextNestId = 1;
    bool _isSpawning = false;
    bool _monstersEnabled = true;
    int _amount = 0;
    int _min = 0;
    int _max = 0;
    int _lastRandomSpecial = 0;
};

}  // namespace battle
