/*
 * Computes unit stats and puts them on freshly built unit objects whose views come from the object
 * pool. Both monster spawn methods go through the Spawn template, which asks ComputeMonsterStats
 * for the numbers, takes a view and copies everything onto the new monster. The hero takes a
 * separate path and reads its stats from the stats controller. A failed step gives a null result,
 * and callers own the units they get back.
 */
#include "battle/units/UnitFactory.h"

#include "battle/chapters/MonsterSpawnConfig.h"
#include "battle/monsters/MiniBoss.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerView.h"
#include "battle/units/FpsController.h"
#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "core/ObjectPoolExtensions.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/random/Random.h"

namespace battle {

// Keeps references only, so all three objects must outlive the factory.
UnitFactory::UnitFactory(PlayerStatsController& playerStatsController,
                         MonsterTypeMultiplyConfig& monsterTypeMultiplyConfig,
                         FpsController& fpsController)
    : _playerStatsController(playerStatsController),
      _monsterTypeMultiplyConfig(monsterTypeMultiplyConfig),
      _fpsController(fpsController) {}

std::unique_ptr<Player> UnitFactory::SpawnPlayer(const PlayerSpawnConfig& config,
                                                 engine::Transform& spawnPoint) {
    if (!config.PlayerView) return nullptr;
    PlayerView* view =
        core::ObjectPoolExtensions::Spawn(*config.PlayerView, nullptr, spawnPoint.Position());
    if (!view) return nullptr;
    // What a zero-length rotation tween would leave, without waiting for the tween update.
    view->GetTransform().SetRotation(engine::Quaternion::Identity());

    auto player = std::make_unique<Player>();
    player->PlayerView = view;
    player->BattleLevel = 0;
    // The stats are copied once here; a later change in the controller does not reach this player
    // through these fields.
    const PlayerStatsController& stats = _playerStatsController;
    player->Speed = stats.Speed();
    player->Armor = stats.Armor();
    player->MaxHealth = stats.MaxHealth();
    player->Damage = stats.Damage();
    player->ExpMultiplier = stats.Exp();
    player->FoodRestore = stats.FoodRestore();
    player->HealthRegeneration = config.HealthRegeneration;
    // Must follow the MaxHealth assignment, so that the hero starts at full health.
    player->Health = player->MaxHealth;
    return player;
}

std::optional<MonsterStats> UnitFactory::ComputeMonsterStats(MonsterClass monsterClass,
                                                             const MonsterSpawnConfig& config,
                                                             float powerFactor,
                                                             float waveMultiplier) const {
    const MonsterTypeConfig* type = _monsterTypeMultiplyConfig.Find(config.MonsterType);
    const MonsterSpeedTypeConfig* speed = _monsterTypeMultiplyConfig.Find(config.MonsterSpeedType);
    if (!type || !speed) return std::nullopt;

    // Drawn for each class and before the health multiplier below; swapping the two draws would
    // change the results of a seeded run.
    const float u = engine::Random::Range(MinSpeedFactor, MaxSpeedFactor);
    MonsterStats stats;
    // With type health 2, speed health 0.5, wave 1.5 and power 2 this gives 20 * 2 * 0.5 * 1.5 * 2
    // = 60.
    stats.Health =
        BASE_MONSTER_HEALTH * type->Health * speed->Health * waveMultiplier * powerFactor;
    stats.Damage =
        BASE_MONSTER_DAMAGE * type->Damage * speed->Damage * waveMultiplier * powerFactor;
    stats.Speed = speed->Speed * u;
    // Attack speed, radius and delay are taken as configured; neither the wave nor the power
    // factor scales them.
    stats.AttackSpeed = type->AttackSpeed;
    stats.AttackRadius = type->AttackRange;
    stats.AttackDelay = config.AttackDelay;
    // Experience grows with the wave but not with the power factor: a type multiplier of 2 at wave
    // 1.5 gives 2.5 * 2 * 1.5 = 7.5.
    stats.Exp = BASE_MONSTER_EXP * type->Exp * waveMultiplier;
    if (monsterClass == MonsterClass::Standart) return stats;

    // A whole-number factor on top of the standard result: 60 health with h = 3 becomes 180.
    // Damage uses the fixed AttackMultiplier instead of a draw.
    const int h = engine::Random::Range(config.MinHealthMultiplier, config.MaxHealthMultiplier);
    stats.Health *= static_cast<float>(h);
    stats.Damage *= config.AttackMultiplier;
    // A boss drops the wave factor from its experience, so the 7.5 above becomes 5; a mini-boss
    // keeps 7.5.
    if (monsterClass == MonsterClass::Boss) stats.Exp = BASE_MONSTER_EXP * type->Exp;
    return stats;
}

std::unique_ptr<IMonster> UnitFactory::SpawnMonster(const Chapter* /*chapter*/,
                                                    const MonsterSpawnConfig& config, int playerID,
                                                    engine::Transform* monsterParent,
                                                    float powerFactor, float waveMultiplier) {
    // The class argument picks the stat formula and the template argument picks the object built,
    // so the two must be kept in step.
    return Spawn<Monster>(MonsterClass::Standart, config, playerID, monsterParent, powerFactor,
                          waveMultiplier);
}

std::unique_ptr<IMonster> UnitFactory::SpawnMiniBoss(const Chapter* /*chapter*/,
                                                     const MonsterSpawnConfig& config, int playerID,
                                                     engine::Transform* monsterParent,
                                                     float powerFactor, float waveMultiplier) {
    return Spawn<MiniBoss>(MonsterClass::MiniBoss, config, playerID, monsterParent, powerFactor,
                           waveMultiplier);
}

// Can be defined in this source file because its only callers are the two methods above. TMonster
// must convert to IMonster and offer the setters used below.
template <class TMonster>
std::unique_ptr<IMonster> UnitFactory::Spawn(MonsterClass monsterClass,
                                             const MonsterSpawnConfig& config, int playerID,
                                             engine::Transform* monsterParent, float powerFactor,
                                             float waveMultiplier) {
    if (!config.MonsterView) return nullptr;
    // Computed before the pool is touched, so a kind without multiplier rows fails without leaving
    // a spawned view behind.
    const std::optional<MonsterStats> stats =
        ComputeMonsterStats(monsterClass, config, powerFactor, waveMultiplier);
    if (!stats) return nullptr;
    MonsterView* view = core::ObjectPoolExtensions::Spawn(*config.MonsterView, monsterParent);
    if (!view) return nullptr;

    auto monster = std::make_unique<TMonster>();
    monster->SetMonsterView(*view);
    monster->SetHealth(stats->Health);
    monster->SetDamage(stats->Damage);
    monster->SetSpeed(stats->Speed);
    monster->SetAttackSpeed(stats->AttackSpeed);
    monster->SetAttackRadius(stats->AttackRadius);
    monster->SetAttackDelay(stats->AttackDelay);
    monster->SetExp(stats->Exp);
    // The kind is copied onto the monster, so it can be read there without the spawn config.
    monster->SetMonsterType(config.MonsterType);
    monster->SetMonsterSpeedType(config.MonsterSpeedType);
    monster->SetMonsterSpawnType(config.MonsterSpawnType);
    monster->SetPlayerID(playerID);
    return monster;
}

// Stores the answer as of this call; the flag does not follow the frame rate until the next call.
void UnitFactory::CheckLowFps() {
    _isLowFps = _fpsController.IsLowFps();
}

}  // namespace battle
