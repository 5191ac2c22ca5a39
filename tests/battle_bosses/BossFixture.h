#pragma once
// A boss fight through the real controllers: the battle field of the monster tests plus wave
// spawning (for summons and scaling), the random points, the boss controller, a boss kind and
// a one-wave chapter whose monsters are plain "Grunt"s. The boss view template is a body of
// radius 1 at the scene's origin pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/bosses/Boss.h"
#include "battle/bosses/BossCageView.h"
#include "battle/bosses/BossController.h"
#include "battle/chapters/Chapter.h"
#include "battle/chapters/MonsterSpawnConfig.h"
#include "battle/monster_skills/MonsterSkillServices.h"
#include "battle/monsters/MonsterViewBuilder.h"
#include "battle/spawning/MiniBossController.h"
#include "battle/spawning/MonsterParentView.h"
#include "battle/spawning/MonsterSpawnPresetsConfig.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveAmountMonstersConfig.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle_monsters/BattleFieldFixture.h"
#include "battle_monsters/RecordingLoot.h"
#include "core/ConfigReader.h"

namespace battle::testing {

class BossFixture : public BattleFieldFixture {
  protected:
    static constexpr float HeroHealth = 100000.0f;

    BossFixture() {
        // Every row 1, so a stat is its base times the wave, the power and the kind's factors;
        // the hard type carries twice the experience.
        std::string types, speeds;
        for (const char* type : {"Weak", "Normal", "Hard", "Range", "RangeNormal", "RangeHard",
                                 "Flock", "FlockHard", "Ring", "RingHard"})
            types += std::string(types.empty() ? "" : ",") + "\"" + type +
                     "\": {\"Health\": 1, \"Damage\": 1, \"AttackSpeed\": 1, \"AttackRange\": 1, "
                     "\"Exp\": " +
                     (std::string(type) == "Hard" ? "2" : "1") + "}";
        for (const char* speed : {"Slow", "Normal", "Fast", "VeryFast"})
            speeds += std::string(speeds.empty() ? "" : ",") + "\"" + speed +
                      "\": {\"Health\": 1, \"Damage\": 1, \"Speed\": 1}";
        auto reader = content::ConfigReader::FromText(
            "{\"MonsterTypeMultiplierMap\": {" + types + "}, \"MonsterSpeedTypeMultiplierMap\": {" +
                speeds + "}}",
            "multipliers.json");
        EXPECT_TRUE(MonsterTypeMultiplyConfig::Load(reader, _multipliers)) << reader.Error();

        _grunt.MonsterView = _monsterTemplate;
        _grunt.MonsterType = MonsterType::Range;  // a batch of one, no amount table needed
        _bossKind.MonsterView =
            &MonsterViewBuilder::Build(_engine.GetScene(), "TestBoss", {1.0f, 2.0f, false});
        _bossKind.MonsterType = MonsterType::Hard;
        _bossKind.AttackMultiplier = 2.0f;
        _bossKind.AttackDelay = 1.0f;
        _bossKind.MinHealthMultiplier = 5;
        _bossKind.MaxHealthMultiplier = 6;
        _chapter.IsEndless = true;  // power factor 1
        _chapter.ChapterNumber = -1;
        _chapter.MonsterConfigs = {{&_grunt}};
        _chapter.BossConfigs = {&_bossKind};
        _cageTemplate = &BossCageView::BuildTemplate(_engine.GetScene(), "TestCage", {});

        _parentView = &_monsterParent->GetGameObject().AddComponent<MonsterParentView>();
        _objects.Bind(_parentView);
        _monsters->SetLoot(&_loot);
        _spawner = std::make_unique<WaveSpawnController>(_timer2, _delta, *_monsters, _factory,
                                                         _fps, *_players, _targets, _points,
                                                         _miniBosses, _objects, _amounts, _presets);
        _bosses = std::make_unique<BossController>(*_monsters, *_spawner, _factory, *_players,
                                                   _points, _timer2, _objects);
        SpawnHero();
        Hero().MaxHealth = static_cast<int>(HeroHealth);
        Hero().Health = static_cast<int>(HeroHealth);
        _points.Initialization(*_players);
    }
    ~BossFixture() override {
        _bosses.reset();
        if (_spawner) _spawner->QuitBattle();
        _spawner.reset();
    }

    // The wave state's start and the boss state's clearing: spawning knows the chapter and
    // the field is empty.
    void EnterBossWave() {
        _spawner->StartSpawnMonsters(_chapter);
        _spawner->StopSpawnMonsters();
        _monsters->ReleaseRemovedMonsters();
    }

    skills::MonsterSkillServices Services() {
        skills::MonsterSkillServices services;
        services.PlayerController = _players.get();
        services.GlobalTimer = &_timer2;
        services.MonstersController = _spawner.get();
        services.PointsProvider = &_points;
        return services;
    }

    // A boss of the test kind at `at`, standing still (speed 0) unless asked otherwise.
    Boss& SpawnBossAt(engine::Vector3 at, float speed = 0.0f) {
        Boss* boss = _bosses->SpawnBoss(_bossKind, at);
        EXPECT_NE(boss, nullptr);
        boss->SetSpeed(speed);
        _bosses->Initialize(*boss);
        return *boss;
    }

    float HeroLoss() const {
        return HeroHealth - static_cast<float>(_players->GetPlayer()->Health);
    }
    // What a raw hit of `damage` takes from the hero after its armour.
    float AfterArmor(float damage) {
        return static_cast<float>(
            static_cast<int>(PlayerController::ArmorFactor(Hero().Armor, damage) * damage));
    }
    void MoveHero(engine::Vector3 to) { _players->GetPlayerPosition()->SetPosition(to); }
    int LiveMonsters() const { return _monsters->GetSpawnedMonstersBase().Count(); }

    MonsterSpawnConfig _grunt{"Grunt"};
    MonsterSpawnConfig _bossKind{"TestBoss"};
    Chapter _chapter;
    BossCageView* _cageTemplate = nullptr;
    MonsterParentView* _parentView = nullptr;
    RecordingLoot _loot;
    WaveAmountMonstersConfig _amounts;
    MonsterSpawnPresetsConfig _presets;
    RandomPointsProvider _points;
    MiniBossController _miniBosses{_factory};
    std::unique_ptr<WaveSpawnController> _spawner;
    std::unique_ptr<BossController> _bosses;
};

}  // namespace battle::testing
