#pragma once
// Owns the hero of the battle: spawns him with his skill list and retires him at the end, and
// attaches the duties that act on him (motion, health and armour, buffs, the range feeds to
// the targeting, the skill calls, the event relays) for that battle. It is the hero skills
// see (IHero) and keeps the account level across battles.
#include <array>
#include <memory>
#include <vector>

#include "battle/player/HeroBuffs.h"
#include "battle/player/HeroEventRelays.h"
#include "battle/player/HeroHealth.h"
#include "battle/player/HeroMotion.h"
#include "battle/player/HeroRangeFeeds.h"
#include "battle/player/HeroSkillCalls.h"
#include "battle/player/IHero.h"
#include "battle/stats/MetaExperience.h"
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "model/StatTypes.h"

namespace core {
class GlobalTimer;
}
namespace engine {
class Transform;
}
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

class PlayerController final : public IHero {
  public:
    QUILLON_INJECT(PlayerController, UnitFactory& unitFactory,
                   PlayerStatsController& playerStatsController,
                   PlayerSpawnConfig& playerSpawnConfig, TargetProvider& targetProvider,
                   core::GlobalTimer& globalTimer, save::SaveSystem& saveSystem,
                   olm::quillon::EngineObjectContainer& engineObjects);
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    // Stable across battles; owned by the parts.
    engine::Event<int>& OnBattleLevelUp;
    engine::Event<float, float, float>& OnChangedExpPlayer;  // bar start, bar end, current
    engine::Event<int>& OnPlayerHealthChanged;
    engine::Event<int>& OnPlayerMaxHealthChanged;
    engine::Event<float>& OnDamageBlocked;  // the raw damage of a hit taken with shield charges
    engine::Event<>& OnPlayerDeath;
    engine::Event<int, int, int>& OnMetaLevelUp;   // shown level, threshold passed, next one
    engine::Event<float>& OnChangedMetaExpPlayer;  // the account exp

    // Later features wire these; null means no skill calls and no damage numbers.
    void SetSkillRunner(IPlayerSkillRunner* runner) { _skillCalls.SetSkillRunner(runner); }
    void SetDamageTexts(IDamageTextSpawner* damageTexts) { _health.SetDamageTexts(damageTexts); }

    // Battle life cycle. `playerSkills` is the skills controller's own list, read live so
    // skills taken mid-battle are run with the rest; it must outlive the battle. Null: none.
    void SpawnPlayer(engine::Transform& spawnPoint,
                     const std::vector<skills::IPlayerSkill*>* playerSkills);
    void MovePlayer() { _motion.Move(); }
    void QuitBattle();

    void StartUsingSkills() { _skillCalls.Start(); }
    void PauseUsingSkills() { _skillCalls.Pause(); }
    void ContinueUsingSkills() { _skillCalls.Continue(); }
    void SkillChosed();

    // `sender` says who hit (a monster or a skill); the formula does not use it.
    void RecieveDamage(const void* /*sender*/, float damage) { _health.TakeHit(damage); }
    void RestoreHealth(float health, bool fromFood) { _health.RestoreHealth(health, fromFood); }
    // Food pickup: double FoodRestore at or below `healthThreshold` percent of MaxHealth.
    void RestoreHealth(float healthThreshold) { _health.RestoreHealth(healthThreshold); }
    void RestoreHealthPercent(int percent) { _health.RestoreHealthPercent(percent); }
    void SetMagicShieldCharges(int charges, float blockPower) {
        _health.SetMagicShieldCharges(charges, blockPower);
    }
    int GetMagicShieldCharges() const { return _health.MagicShieldCharges(); }
    float GetMagicShieldMultiplier() const { return _health.MagicShieldMultiplier(); }

    void ModifyPlayerParameter(ParameterType parameter, float value, StatModifyerType modifier) {
        _buffs.ModifyPlayerParameter(parameter, value, modifier);
    }
    void RotatePlayer(engine::Transform* target) { _motion.AimAt(target); }
    void LaunchShootAnimation() { _motion.PlayShotAnimation(); }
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
    static float ArmorFactor(float armor, float damage) {
        return HeroHealth::ArmorFactor(armor, damage);
    }

    // IHero
    engine::Transform* Position() const override { return _playerTransform; }
    int Id() const override { return _playerID; }
    float Damage() const override { return GetPlayerDamage(); }
    void TakeHit(const void* sender, float damage) override { RecieveDamage(sender, damage); }
    void HealPercent(int percent) override { RestoreHealthPercent(percent); }
    void SetShieldCharges(int charges, float blockPower) override {
        SetMagicShieldCharges(charges, blockPower);
    }
    engine::Event<float>& DamageBlocked() override { return _health.OnDamageBlocked; }
    void ModifyParameter(ParameterType parameter, float value, StatModifyerType modifier) override {
        ModifyPlayerParameter(parameter, value, modifier);
    }
    void AimAt(engine::Transform* target) override { RotatePlayer(target); }
    void PlayShotAnimation() override { LaunchShootAnimation(); }
    void PauseSkills() override { PauseUsingSkills(); }
    void ContinueSkills() override { ContinueUsingSkills(); }
    void SkillChosen() override { SkillChosed(); }

  private:
    void DetachParts();

    UnitFactory& _unitFactory;
    PlayerSpawnConfig& _playerSpawnConfig;
    olm::quillon::EngineObjectContainer& _engineObjects;
    MetaExperience _metaExperience;
    HeroMotion _motion;
    HeroHealth _health;
    HeroBuffs _buffs;
    HeroRangeFeeds _rangeFeeds;
    HeroSkillCalls _skillCalls;
    HeroEventRelays _relays;

    std::unique_ptr<Player> _player;
    // The last battle's hero: kept until the next spawn, because QuitBattle often runs from
    // inside one of the hero's own events (its death).
    std::unique_ptr<Player> _retiredPlayer;
    engine::Handle<PlayerView> _view;  // the hero's view, for teardown after the scene's
    engine::Transform* _playerTransform = nullptr;
    int _playerID = 0;
    int _colliderId = 0;
};

}  // namespace battle
