/*
 * Checks how the factory turns a spawn config into a living monster or hero. Monster stats come
 * from base values multiplied by the type and speed rows, the chapter's power factor and the wave
 * multiplier, with rules that differ by monster class. Spawning then joins those stats to a view
 * made from a template and placed at the given transform. The hero takes the current values of the
 * stats controller instead, so a set call has to come before the spawn. The factory also reports
 * whether the frame rate is low.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/chapters/MonsterSpawnConfig.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerView.h"
#include "battle/units/FpsController.h"
#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "battle/units/UnitFactory.h"
#include "core/GlobalTimer.h"
#include "core/SingletonBehaviour.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace battle {
namespace {

class FixedFrames final : public core::IDeltaTimeSource {
  public:
    float DeltaTime() const override { return 1.0f / 64.0f; }
};

class UnitFactoryTest : public ::testing::Test {
  protected:
    // Runs after the members are built. The fixed seed makes the random speed and health factors
    // the same on every run.
    UnitFactoryTest() { engine::Random::InitState(7); }

    MonsterSpawnConfig Kind(MonsterType type, MonsterSpeedType speed) {
        MonsterSpawnConfig kind("Kind");
        kind.MonsterType = type;
        kind.MonsterSpeedType = speed;
        // A value unlikely to be a default, so the tests can see that it reaches the stats
        // unchanged.
        kind.AttackDelay = 0.75f;
        return kind;
    }

    // The order of these members matters: each is built from ones above it and destroyed before
    // them. The tests edit _multipliers and _baseStats after _factory exists and expect the new
    // values to count.
    engine::Engine _engine;
    engine::Scene& _scene = _engine.GetScene();
    core::SingletonBehaviourBase::SceneScope _sceneScope{_scene};
    FixedFrames _frames;
    core::GlobalTimer _timer{_frames};
    FpsController _fps{_timer, _frames};
    BasePlayerStatsConfig _baseStats;
    PlayerStatsController _stats{_baseStats};
    MonsterTypeMultiplyConfig _multipliers;
    UnitFactory _factory{_stats, _multipliers, _fps};
};

// One row of the stat table. Type and Speed are written into the multiplier tables, the next five
// fields are the spawn inputs, and the last three are the expected results.
struct StatCase {
    const char* Name;
    MonsterClass Class;
    MonsterTypeConfig Type;
    MonsterSpeedTypeConfig Speed;
    float PowerFactor;
    float WaveMultiplier;
    int MinHealth, MaxHealth;
    float AttackMultiplier;
    float Health, Damage, Exp;
};

class MonsterStatTableTest : public UnitFactoryTest,
                             public ::testing::WithParamInterface<StatCase> {};

TEST_P(MonsterStatTableTest, FollowsTheFormulaOfItsClass) {
    const StatCase& c = GetParam();
    // The rows go into the slots that the spawn config below names, and the enum value is the
    // index.
    _multipliers.MonsterTypeMultiplierMap[static_cast<int>(MonsterType::Hard)] = c.Type;
    _multipliers.MonsterSpeedTypeMultiplierMap[static_cast<int>(MonsterSpeedType::Fast)] = c.Speed;
    MonsterSpawnConfig kind = Kind(MonsterType::Hard, MonsterSpeedType::Fast);
    kind.MinHealthMultiplier = c.MinHealth;
    kind.MaxHealthMultiplier = c.MaxHealth;
    kind.AttackMultiplier = c.AttackMultiplier;

    // Speed is random within 10 percent of its row, so a row of 2 allows 1.8 to 2.2. Repeated
    // draws test that range and show that the other stats do not vary.
    for (int draw = 0; draw < 20; ++draw) {
        const auto stats =
            _factory.ComputeMonsterStats(c.Class, kind, c.PowerFactor, c.WaveMultiplier);
        ASSERT_TRUE(stats);
        EXPECT_NEAR(stats->Health, c.Health, 1e-3f);
        EXPECT_NEAR(stats->Damage, c.Damage, 1e-3f);
        EXPECT_NEAR(stats->Exp, c.Exp, 1e-4f);
        EXPECT_GE(stats->Speed, 0.9f * c.Speed.Speed);
        EXPECT_LE(stats->Speed, 1.1f * c.Speed.Speed);
        EXPECT_EQ(stats->AttackSpeed, c.Type.AttackSpeed);
        EXPECT_EQ(stats->AttackRadius, c.Type.AttackRange);
        EXPECT_EQ(stats->AttackDelay, 0.75f);
    }
}

const float Wave10 = static_cast<float>(std::pow(1.1, 10));  // about 2.594
// Rows left at their defaults, which have to multiply by 1 for the expected numbers below to hold.
constexpr MonsterTypeConfig Neutral{};
constexpr MonsterSpeedTypeConfig NeutralSpeed{};

// Unscaled, a monster has 20 health, 10 damage and 2.5 experience. The power factor touches only
// the first two: 20 * 1.1 = 22 and 10 * 1.1 = 11, with experience still 2.5. Type and speed rows
// multiply together: 20 * 2 * 1.5 = 60. A mini boss adds its health factor and attack multiplier:
// 20 * 5 * 1.1 = 110 and 10 * 1.1 * 2 = 22, before the wave. Min and max are one apart, which
// leaves a single possible factor.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterStatTableTest,
    ::testing::Values(
        // Chapter 1, wave 0, no correction: power factor 1.1.
        StatCase{"WorkedExample", MonsterClass::Standart, Neutral, NeutralSpeed, 1.1f, 1.0f, 1, 2,
                 1.0f, 22.0f, 11.0f, 2.5f},
        // Chapter 3 with a correction of 20: 1.331 * 1.2.
        StatCase{"ChapterPowerFactor", MonsterClass::Standart, Neutral, NeutralSpeed, 1.5972f, 1.0f,
                 1, 2, 1.0f, 31.944f, 15.972f, 2.5f},
        StatCase{"WaveTenScalesHealthDamageAndExp", MonsterClass::Standart, Neutral, NeutralSpeed,
                 1.1f, Wave10, 1, 2, 1.0f, 22.0f * Wave10, 11.0f * Wave10, 2.5f * Wave10},
        StatCase{"TypeAndSpeedRowsMultiply",
                 MonsterClass::Standart,
                 {2, 3, 0.5f, 4, 2},
                 {1.5f, 0.5f, 2},
                 1.0f,
                 1.0f,
                 1,
                 2,
                 1.0f,
                 60.0f,
                 15.0f,
                 5.0f},
        StatCase{"MiniBossTakesHealthFactorAndAttackMultiplier", MonsterClass::MiniBoss, Neutral,
                 NeutralSpeed, 1.1f, Wave10, 5, 6, 2.0f, 110.0f * Wave10, 22.0f * Wave10,
                 2.5f * Wave10},
        StatCase{"BossExpIgnoresTheWave",
                 MonsterClass::Boss,
                 {1, 1, 1, 1, 4},
                 NeutralSpeed,
                 1.0f,
                 Wave10,
                 3,
                 4,
                 1.5f,
                 60.0f * Wave10,
                 15.0f * Wave10,
                 10.0f}),
    [](const ::testing::TestParamInfo<StatCase>& param) { return std::string(param.param.Name); });

TEST_F(UnitFactoryTest, HealthFactorIsDrawnFromMinUpToButExcludingMax) {
    MonsterSpawnConfig kind = Kind(MonsterType::Weak, MonsterSpeedType::Slow);
    kind.MinHealthMultiplier = 2;
    kind.MaxHealthMultiplier = 5;
    bool seen[5] = {};
    for (int draw = 0; draw < 300; ++draw) {
        const auto stats = _factory.ComputeMonsterStats(MonsterClass::MiniBoss, kind, 1.0f, 1.0f);
        // With every other factor at 1, health divided by 20 is the drawn factor. Rounding keeps a
        // float just below a whole number from being cut down to the one beneath it.
        const int h = static_cast<int>(std::lround(stats->Health / 20.0f));
        // These two must stop the test on failure, because h is used as an index into the five
        // flags.
        ASSERT_GE(h, 2);
        ASSERT_LT(h, 5);
        seen[h] = true;
    }
    // Over 300 draws, an even choice among 2, 3 and 4 would practically never leave one of them
    // out.
    EXPECT_TRUE(seen[2] && seen[3] && seen[4]);
}

TEST_F(UnitFactoryTest, ATypeOutsideTheTablesGivesNoStatsAndNoMonster) {
    // The cast makes a type that has no row in the multiplier table. The lookup has to be refused,
    // and the result then tests as false.
    const MonsterSpawnConfig kind = Kind(static_cast<MonsterType>(42), MonsterSpeedType::Slow);
    EXPECT_FALSE(_factory.ComputeMonsterStats(MonsterClass::Standart, kind, 1.0f, 1.0f));
}

class UnitFactorySpawnTest : public UnitFactoryTest {
  protected:
    // Hangs the template view under the asset root, apart from the scene's own objects, and names
    // it in the spawn config. _kind is already built when this body runs, so only the missing
    // fields are filled in.
    UnitFactorySpawnTest() {
        engine::GameObject& object =
            _scene.CreateGameObject("Bat", &_scene.AssetRoot().GetTransform());
        _template = &object.AddComponent<MonsterView>();
        _kind.MonsterView = _template;
        _kind.MonsterSpawnType = MonsterSpawnType::Circle;
    }

    MonsterView* _template = nullptr;
    MonsterSpawnConfig _kind = Kind(MonsterType::Normal, MonsterSpeedType::Normal);
    engine::GameObject& _parent = _scene.CreateGameObject("Monsters");
};

TEST_F(UnitFactorySpawnTest, MonsterGetsAPooledViewItsIdAndItsStats) {
    // Moves the parent off the origin, so that a view left at the world origin would show a local
    // position other than zero.
    _parent.GetTransform().SetPosition({4.0f, 0.0f, 3.0f});
    std::unique_ptr<IMonster> monster =
        _factory.SpawnMonster(nullptr, _kind, 77, &_parent.GetTransform(), 1.1f, 1.0f);
    ASSERT_TRUE(monster);
    MonsterView* view = monster->GetMonsterView();
    ASSERT_NE(view, nullptr);
    // The template itself must stay unused, since later spawns are made from it as well.
    EXPECT_NE(view, _template);
    EXPECT_EQ(view->GetTransform().Parent(), &_parent.GetTransform());
    EXPECT_EQ(view->GetTransform().LocalPosition(), engine::Vector3::Zero());
    // The monster's ID is the instance ID of its view's object, which lets one be matched to the
    // other.
    EXPECT_EQ(monster->GetMonsterID(), view->GetGameObject().GetInstanceID());
    EXPECT_EQ(view->PlayerID, 77);
    EXPECT_EQ(monster->GetMonsterClass(), MonsterClass::Standart);
    EXPECT_EQ(monster->GetMonsterType(), MonsterType::Normal);
    EXPECT_EQ(monster->GetMonsterSpawnType(), MonsterSpawnType::Circle);
    // The cast holds only because the factory builds a Monster behind the interface.
    EXPECT_EQ(static_cast<Monster&>(*monster).GetMonsterSpeedType(), MonsterSpeedType::Normal);
    // 20 * 1.1 health and 10 * 1.1 damage, as in the stat table, so the computed stats do reach
    // the monster.
    EXPECT_NEAR(monster->GetHealth(), 22.0f, 1e-4f);
    EXPECT_NEAR(monster->GetDamage(), 11.0f, 1e-4f);
    EXPECT_EQ(monster->GetAttackDelay(), 0.75f);
}

TEST_F(UnitFactorySpawnTest, MiniBossIsAMiniBoss) {
    _kind.MinHealthMultiplier = 5;
    _kind.MaxHealthMultiplier = 6;
    std::unique_ptr<IMonster> miniBoss =
        _factory.SpawnMiniBoss(nullptr, _kind, 77, &_parent.GetTransform(), 1.0f, 1.0f);
    ASSERT_TRUE(miniBoss);
    EXPECT_EQ(miniBoss->GetMonsterClass(), MonsterClass::MiniBoss);
    // 20 * 5, since the upper bound of 6 is never drawn.
    EXPECT_FLOAT_EQ(miniBoss->GetHealth(), 100.0f);
}

TEST_F(UnitFactorySpawnTest, NewSpawnsScaleWhileLiveMonstersKeepTheirStats) {
    auto early = _factory.SpawnMonster(nullptr, _kind, 1, &_parent.GetTransform(), 1.0f, 1.0f);
    auto late = _factory.SpawnMonster(nullptr, _kind, 1, &_parent.GetTransform(), 1.0f, Wave10);
    // Read only after the second spawn, so a wave multiplier that leaked into living monsters
    // would show here.
    EXPECT_FLOAT_EQ(early->GetHealth(), 20.0f);
    EXPECT_FLOAT_EQ(late->GetHealth(), 20.0f * Wave10);
    // Both monsters are alive, so the pool must not hand the same view to each.
    EXPECT_NE(early->GetMonsterID(), late->GetMonsterID());
}

TEST_F(UnitFactorySpawnTest, AKindWithoutAViewGivesNoMonster) {
    _kind.MonsterView = nullptr;
    EXPECT_FALSE(_factory.SpawnMonster(nullptr, _kind, 1, &_parent.GetTransform(), 1.0f, 1.0f));
    EXPECT_FALSE(_factory.SpawnMiniBoss(nullptr, _kind, 1, &_parent.GetTransform(), 1.0f, 1.0f));
}

TEST_F(UnitFactoryTest, HeroTakesThePooledViewAtTheSpawnPointAndTheCurrentStats) {
    _baseStats.Damage = 12.0f;
    _baseStats.MaxHealth = 150;
    _baseStats.Armor = 3.0f;
    _baseStats.Speed = 5.0f;
    _baseStats.ExpMultiplier = 1.0f;
    _baseStats.FoodRestore = 20.0f;
    // Does two jobs: it raises experience to 1 * 1.5, and it makes the controller compute its
    // stats, which would otherwise all be zero at the spawn. The base values therefore have to be
    // set above it.
    _stats.SetEquipmentMultiplier(ParameterType::ExpMultiplier, 150, StatModifyerType::Total);
    PlayerSpawnConfig config;
    config.HealthRegeneration = 5.0f;
    engine::GameObject& hero = _scene.CreateGameObject("Hero", &_scene.AssetRoot().GetTransform());
    // Turns the template away from the identity, so the rotation check below shows that the spawn
    // point decides the pose and not the template.
    hero.GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    config.PlayerView = &hero.AddComponent<PlayerView>();
    engine::GameObject& point = _scene.CreateGameObject("SpawnPoint");
    point.GetTransform().SetPosition({3.0f, 0.0f, 4.0f});

    // A config left at its defaults gives no player, and the refused call must not disturb the
    // valid one that follows.
    EXPECT_FALSE(_factory.SpawnPlayer(PlayerSpawnConfig{}, point.GetTransform()));
    std::unique_ptr<Player> player = _factory.SpawnPlayer(config, point.GetTransform());
    ASSERT_TRUE(player);
    ASSERT_NE(player->PlayerView, nullptr);
    EXPECT_NE(player->PlayerView, config.PlayerView);
    const engine::Transform& view = player->PlayerView->GetTransform();
    EXPECT_EQ(view.Position(), (engine::Vector3{3.0f, 0.0f, 4.0f}));
    EXPECT_EQ(view.Rotation(), engine::Quaternion::Identity());
    EXPECT_EQ(player->BattleLevel, 0);
    EXPECT_EQ(player->MaxHealth, 150);
    // The hero starts with full health, equal to the computed maximum.
    EXPECT_EQ(player->Health, 150);
    EXPECT_EQ(player->Damage, 12.0f);
    EXPECT_EQ(player->Armor, 3.0f);
    EXPECT_EQ(player->Speed, 5.0f);
    EXPECT_EQ(player->ExpMultiplier, 1.5f);
    EXPECT_EQ(player->FoodRestore, 20.0f);
    EXPECT_EQ(player->HealthRegeneration, 5.0f);
}

TEST_F(UnitFactoryTest, CheckLowFpsSamplesTheWatch) {
    _factory.CheckLowFps();
    EXPECT_TRUE(_factory.IsLowFps());  // no full second measured yet
    // 1/64 is exact in binary, so 64 samples add up to exactly one second and complete the first
    // average at 64 fps. The factory is then asked to check again before its answer is read.
    for (int frame = 0; frame < 64; ++frame) _fps.Sample(1.0f / 64.0f);
    _factory.CheckLowFps();
    EXPECT_FALSE(_factory.IsLowFps());
}

}  // namespace
}  // namespace battle
