#pragma once
// Builds the battle's units: the hero from its spawn config and the stats controller, and every
// monster and mini-boss from its kind, the multiplier tables, the chapter power factor and the
// wave multiplier. Owns the monster stat formulas.
#include <memory>
#include <optional>

#include "battle/monsters/MonsterTypes.h"
#include "battle/units/MonsterStats.h"
#include "container/Inject.h"

namespace engine {
class Transform;
}

namespace battle {

class Chapter;
class FpsController;
class IMonster;
class MonsterSpawnConfig;
class MonsterTypeMultiplyConfig;
class Player;
class PlayerSpawnConfig;
class PlayerStatsController;

class UnitFactory {
  public:
    static constexpr float BASE_MONSTER_HEALTH = 20.0f;
    static constexpr float BASE_MONSTER_DAMAGE = 10.0f;
    static constexpr float BASE_MONSTER_ATTACK_SPEED = 1.0f;
    static constexpr float BASE_MONSTER_ATTACK_RANGE = 1.0f;
    static constexpr float BASE_MONSTER_EXP = 2.5f;
    static constexpr float BASE_MONSTER_SPEED = 1.0f;
    static constexpr float MinSpeedFactor = 0.9f;  // u in [0.9, 1.1] on every spawn
    static constexpr float MaxSpeedFactor = 1.1f;

    QUILLON_INJECT(UnitFactory, PlayerStatsController& playerStatsController,
                   MonsterTypeMultiplyConfig& monsterTypeMultiplyConfig,
                   FpsController& fpsController);

    // Null when the spawn config has no view template or the pool cannot give a view.
    // The hero's skills are the skills controller's live list, run by PlayerController.
    std::unique_ptr<Player> SpawnPlayer(const PlayerSpawnConfig& config,
                                        engine::Transform& spawnPoint);
    // The view comes from the pool under `monsterParent` at its origin. Null when the kind has
    // no view template, its type rows are missing, or the pool cannot give a view. `chapter`
    // is not used.
    std::unique_ptr<IMonster> SpawnMonster(const Chapter* chapter, const MonsterSpawnConfig& config,
                                           int playerID, engine::Transform* monsterParent,
                                           float powerFactor, float waveMultiplier);
    std::unique_ptr<IMonster> SpawnMiniBoss(const Chapter* chapter,
                                            const MonsterSpawnConfig& config, int playerID,
                                            engine::Transform* monsterParent, float powerFactor,
                                            float waveMultiplier);

    // The stat table by class; draws u (and H for mini-bosses and bosses) from engine::Random.
    // Nothing when the kind's type or speed type has no row.
    std::optional<MonsterStats> ComputeMonsterStats(MonsterClass monsterClass,
                                                    const MonsterSpawnConfig& config,
                                                    float powerFactor, float waveMultiplier) const;

    // Samples the frame-rate watch into a flag (3 s into a battle); nothing reads the flag.
    void CheckLowFps();
    bool IsLowFps() const { return _isLowFps; }

  private:
    template <class TMonster>
    std::unique_ptr<IMonster> Spawn(MonsterClass monsterClass, const MonsterSpawnConfig& config,
                                    int playerID, engine::Transform* monsterParent,
                                    float powerFactor, float waveMultiplier);

    PlayerStatsController& _playerStatsController;
    MonsterTypeMultiplyConfig& _monsterTypeMultiplyConfig;
    FpsController& _fpsController;
    bool _isLowFps = false;
};

}  // namespace battle
