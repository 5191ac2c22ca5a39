/*
 * Sets up a small battle and steps it frame by frame under a test's control. The constructor
 * builds the view templates and pools first, then the two controllers, and last hands both to the
 * target provider. A test calls SpawnHero before AddMonster, because a new monster takes the
 * hero's id, transform and collider id from the player controller. RunFrames then drives engine,
 * clock and controllers in a fixed order, and tests read the outcome from the hero, the monsters
 * and the controllers.
 */
#pragma once
// A battle field through the real controllers: engine and scene, a game clock counting the
// engine's scaled frame time, the hero spawned from the built hero view, and monsters of a
// built view template registered in the live table.
#include <gtest/gtest.h>

#include <memory>

#include "battle/monsters/BattleLayers.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonsterViewBuilder.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/player/PlayerView.h"
#include "battle/player/PlayerViewBuilder.h"
#include "battle/player/PlayerViewSettings.h"
#include "battle/targeting/TargetProvider.h"
#include "battle/units/FpsController.h"
#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "battle/units/UnitFactory.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/ObjectPoolExtensions.h"
#include "core/SingletonBehaviour.h"
#include "economy/stats/BasePlayerStatsConfig.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "save/SaveFixture.h"

namespace battle::testing {

// Asks the engine anew on each call, so a changed time scale reaches the game clock; the engine
// has to outlive it.
class EngineDelta final : public core::IDeltaTimeSource {
  public:
    explicit EngineDelta(engine::Engine& engine) : _engine(engine) {}
    float DeltaTime() const override { return _engine.GetTime().DeltaTime(); }

  private:
    engine::Engine& _engine;
};

// Members refer to ones declared above them, so their order is part of the setup: the clock needs
// the delta source, the factory needs the stats and the multipliers.
class BattleFieldFixture : public save::testing::SaveFixture {
  protected:
    static constexpr float Frame = 1.0f / 60.0f;

    BattleFieldFixture() {
        // A fixed seed makes random rolls, such as a monster's speed in Init, repeat from run to
        // run.
        engine::Random::InitState(7);
        core::SingletonBehaviourBase::SetCurrentScene(&_engine.GetScene());
        BattleLayers::Apply(_engine.GetPhysics());
        _baseStats.Damage = 10.0f;
        _baseStats.MaxHealth = 100;
        _baseStats.Speed = 5.0f;
        _baseStats.ExpMultiplier = 1.0f;
        _baseStats.FoodRestore = 20.0f;
        _stats.ResetTalentStatsMultipliers();
        _stats.SetTalentMultiplier(ParameterType::Damage, 0.0f, StatModifyerType::Add);
        // Has to be filled before Build reads the settings on the next line.
        _viewSettings.MonsterSpawnPoints = {{0.0f, 0.0f, 20.0f}};
        _spawnConfig.PlayerView = &PlayerViewBuilder::Build(_engine.GetScene(), _viewSettings);
        _monsterTemplate = &MonsterViewBuilder::Build(_engine.GetScene(), "Grunt", {});
        _miniBossTemplate =
            &MonsterViewBuilder::Build(_engine.GetScene(), "Chief", {0.5f, 1.0f, true});
        // The Grunt pool starts with no idle views, so a test can tell a returned view by the idle
        // count.
        core::ObjectPoolExtensions::CreatePool(*_monsterTemplate, 0);
        core::ObjectPoolExtensions::CreatePool(*_spawnConfig.PlayerView, 1);
        _spawnRoot = &_engine.GetScene().CreateGameObject("SpawnPoint").GetTransform();
        _monsterParent = &_engine.GetScene().CreateGameObject("Monsters").GetTransform();
        _players = std::make_unique<PlayerController>(_factory, _stats, _spawnConfig, _targets,
                                                      _timer2, Start(), _objects);
        _monsters = std::make_unique<MonstersController>(*_players, _targets);
        _targets.Initialization(*_monsters, *_players);
    }
    // The monsters controller was built on the player controller and goes first; both go while the
    // current scene is still set. The static scene pointer is then cleared, since the scene dies
    // with _engine.
    ~BattleFieldFixture() override {
        _monsters.reset();
        _players.reset();
        core::SingletonBehaviourBase::SetCurrentScene(nullptr);
    }

    // ASSERT_NE needs a void function, and on failure it ends this helper, not the calling test.
    void SpawnHero(engine::Vector3 at = {}) {
        _spawnRoot->SetPosition(at);
        _players->SpawnPlayer(*_spawnRoot, {});
        ASSERT_NE(_players->GetPlayer(), nullptr);
    }
    Player& Hero() { return *_players->GetPlayer(); }

    // A monster of the given class at `at`, chasing the hero, registered in the table.
    template <class TMonster = Monster>
    TMonster& AddMonster(engine::Vector3 at, float health = 20.0f, float damage = 10.0f,
                         float attackDelay = 1.0f, float speed = 0.0f) {
        // Classes other than Monster itself, StubBoss included, get the mini-boss view.
        MonsterView& prefab =
            std::is_same_v<TMonster, Monster> ? *_monsterTemplate : *_miniBossTemplate;
        MonsterView* view = core::ObjectPoolExtensions::Spawn(prefab, _monsterParent);
        auto monster = std::make_unique<TMonster>();
        monster->SetMonsterView(*view);
        monster->SetHealth(health);
        monster->SetDamage(damage);
        monster->SetAttackDelay(attackDelay);
        // Init rolls the speed afterwards; a test that needs an exact value sets it again, as
        // ChaseBoardTest does.
        monster->SetSpeed(speed);
        monster->SetPlayerID(_players->GetPlayerID());
        monster->Init(_timer2, at, _players->GetPlayerPosition());
        monster->SetDestroyColliderID(_players->GetColliderId());
        // Taken before the move: ownership passes to the controller, but the object stays at its
        // address.
        TMonster& ref = *monster;
        _monsters->RegisterMonster(std::move(monster));
        return ref;
    }

    // One game frame: engine (contacts, tweens), the clock, the hero, the chase.
    void RunFrames(int frames, float dt = Frame) {
        for (int i = 0; i < frames; ++i) {
            _engine.RunFrame(dt);
            // The clock reads the delta that RunFrame has just set; ticking first would count the
            // time of the frame before.
            _timer2.Tick();
            _players->MovePlayer();
            _monsters->ActivateMonsters();
        }
    }

    engine::Engine _engine;
    EngineDelta _delta{_engine};
    core::GlobalTimer _timer2{_delta};
    BasePlayerStatsConfig _baseStats;
    PlayerStatsController _stats{_baseStats};
    MonsterTypeMultiplyConfig _multipliers;
    FpsController _fps{_timer2, _delta};
    UnitFactory _factory{_stats, _multipliers, _fps};
    PlayerSpawnConfig _spawnConfig;
    PlayerViewSettings _viewSettings;
    TargetProvider _targets;
    olm::quillon::EngineObjectContainer _objects{nullptr};
    MonsterView* _monsterTemplate = nullptr;
    MonsterView* _miniBossTemplate = nullptr;
    engine::Transform* _spawnRoot = nullptr;
    engine::Transform* _monsterParent = nullptr;
    std::unique_ptr<PlayerController> _players;
    std::unique_ptr<MonstersController> _monsters;
};

}  // namespace battle::testing
