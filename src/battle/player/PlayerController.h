#pragma once
// Owns the hero of the battle: spawns it, moves and turns it from the stick every frame, turns
// monster hits into health loss through the armour formula, regenerates, heals, applies
// in-battle buffs, feeds the range volumes to the targeting, runs the hero's skills, relays the
// hero's events, and keeps the account level across battles.
#include <array>
#include <memory>
#include <vector>

#include "battle/stats/MetaExperience.h"
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "model/StatTypes.h"

namespace core {
class GlobalTimer;
}
namespace engine {
class Joystick;
class Time;
class Transform;
}  // namespace engine
namespace olm::quillon {
class EngineObjectContainer;
}
namespace save {
class SaveSystem;
}
namespace skills {
class IPlayerSkill;
}

namespace battle {

class IDamageTextSpawner;
class IPlayerSkillRunner;
class Player;
class PlayerSpawnConfig;
class PlayerView;
class PlayerStatsController;
class TargetProvider;
class UnitFactory;

class PlayerController {
  public:
    static constexpr float TurnRate = 10.0f;           // interpolation factor per second
    static constexpr float RegenerationPeriod = 5.0f;  // ticks counted before a heal tick
    static constexpr float RunAnimationSpeedDivisor = 5.0f;

    QUILLON_INJECT(PlayerController, UnitFactory& unitFactory,
                   PlayerStatsController& playerStatsController,
                   PlayerSpawnConfig& playerSpawnConfig, TargetProvider& targetProvider,
                   core::GlobalTimer& globalTimer, save::SaveSystem& saveSystem,
                   olm::quillon::EngineObjectContainer& engineObjects);
    ~PlayerController();
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    engine::Event<int> OnBattleLevelUp;
    engine::Event<float, float, float> OnChangedExpPlayer;  // bar start, bar end, current
    engine::Event<int> OnPlayerHealthChanged;
    engine::Event<int> OnPlayerMaxHealthChanged;
    engine::Event<float> OnDamageBlocked;  // the raw damage of a hit taken with shield charges
    engine::Event<> OnPlayerDeath;
    engine::Event<int, int, int>& OnMetaLevelUp;   // shown level, threshold passed, next one
    engine::Event<float>& OnChangedMetaExpPlayer;  // the account exp

    // Later features wire these; null means no skill calls and no damage numbers.
    void SetSkillRunner(IPlayerSkillRunner* runner) { _skillRunner = runner; }
    void SetDamageTexts(IDamageTextSpawner* damageTexts) { _damageTexts = damageTexts; }

    // Battle life cycle. `playerSkills` is the skills controller's own list, read live so
    // skills taken mid-battle are run with the rest; it must outlive the battle. Null: none.
    void SpawnPlayer(engine::Transform& spawnPoint,
                     const std::vector<skills::IPlayerSkill*>* playerSkills);
    void MovePlayer();
    void QuitBattle();

    void StartUsingSkills();
    void PauseUsingSkills();
    void ContinueUsingSkills();
    void SkillChosed();

    // `sender` says who hit (a monster or a skill); the formula does not use it.
    void RecieveDamage(const void* sender, float damage);
    void RestoreHealth(float health, bool fromFood);
    // Food pickup: double FoodRestore at or below `healthThreshold` percent of MaxHealth.
    void RestoreHealth(float healthThreshold);
    void RestoreHealthPercent(int percent);
    void SetMagicShieldCharges(int charges, float blockPower);
    int GetMagicShieldCharges() const { return _magicShieldCharges; }
    float GetMagicShieldMultiplier() const { return _magicShieldMultiplier; }

    void ModifyPlayerParameter(ParameterType parameter, float value, StatModifyerType modifier);
    void RotatePlayer(engine::Transform* target);
    void LaunchShootAnimation();
    void TakeExp(float exp);

    float GetPlayerDamage() const;
    int GetPlayerMaxHealth() const;
    // The hero's transform; null while there is no hero.
    engine::Transform* GetPlayerPosition() const { return _playerTransform; }
    const std::vector<engine::Transform*>& GetMonsterSpawnPoints() const;
    int GetPlayerID() const { return _playerID; }
    int GetColliderId() const { return _colliderId; }  // the destroy-monster volume
    Player* GetPlayer() const { return _player.get(); }

    // Account level (stored).
    void Initialize() { _metaExperience.Initialize(); }
    void AddMetaExp(float expAmount) { _metaExperience.AddMetaExp(expAmount); }
    std::array<int, 4> GetMetaInformation() const { return _metaExperience.GetMetaInformation(); }
    int PlayerMetaLevel() const { return _metaExperience.PlayerMetaLevel(); }

    // The armour factor k of a raw hit `damage` against `armor`.
    static float ArmorFactor(float armor, float damage);

  private:
    void Subscribe();
    void Unsubscribe();
    void Regenerate();
    void SetRunAnimationSpeed();
    void RelayLevelUp(int level) { OnBattleLevelUp.Invoke(level); }
    void RelayExp(float min, float max, float current) {
        OnChangedExpPlayer.Invoke(min, max, current);
    }
    void RelayHealth(int health) { OnPlayerHealthChanged.Invoke(health); }
    void RelayDeath() { OnPlayerDeath.Invoke(); }
    void NearEnter(int id);
    void NearExit(int id);
    void MidrangeEnter(int id);
    void MidrangeExit(int id);
    void FarEnter(int id);
    void FarExit(int id);
    template <class Call>
    void ForEachSkill(Call call);

    UnitFactory& _unitFactory;
    PlayerStatsController& _playerStatsController;
    PlayerSpawnConfig& _playerSpawnConfig;
    TargetProvider& _targetProvider;
    core::GlobalTimer& _globalTimer;
    olm::quillon::EngineObjectContainer& _engineObjects;
    MetaExperience _metaExperience;
    IPlayerSkillRunner* _skillRunner = nullptr;
    IDamageTextSpawner* _damageTexts = nullptr;

    std::unique_ptr<Player> _player;
    const std::vector<skills::IPlayerSkill*>* _playerSkills = nullptr;  // not owned
    // The last battle's hero: kept until the next spawn, because QuitBattle often runs from
    // inside one of the hero's own events (its death).
    std::unique_ptr<Player> _retiredPlayer;
    engine::Handle<PlayerView> _view;  // the hero's view, for teardown after the scene's
    engine::Transform* _playerTransform = nullptr;
    const engine::Time* _time = nullptr;
    int _playerID = 0;
    int _colliderId = 0;
    int _magicShieldCharges = 0;
    float _magicShieldMultiplier = 1.0f;
    float _regenerationSeconds = 0.0f;
};

}  // namespace battle
