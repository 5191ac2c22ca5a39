/*
 * Builds a whole battle out of real controllers, without a window or a test framework, and lets
 * the caller step it frame by frame. Constructing BattleRig loads the content, wires the
 * controllers together and places a BattleTicker in the scene; StartBattle then spawns the hero
 * and starts the waves, and RunFrame drives the engine, whose update reaches the controllers
 * through the ticker. The controllers share one clock, one stats object and one set of loaded
 * assets, all owned by the rig.
 */
#pragma once
// A headless battle through the real controllers and the real content: the scene, the game
// clock, the hero, the live-monster table, targeting and wave spawning, ticked in the order of
// the game's frame. Shared by the scenario test and the battle benchmark; no test framework.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/MonsterKindSet.h"
#include "battle/monsters/BattleLayers.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/player/PlayerView.h"
#include "battle/spawning/MiniBossController.h"
#include "battle/spawning/MonsterParentView.h"
#include "battle/spawning/MonsterSpawnPresetsConfig.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveAmountMonstersConfig.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle/targeting/TargetProvider.h"
#include "battle/units/FpsController.h"
#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "battle/units/UnitFactory.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/SingletonBehaviour.h"
#include "economy/stats/BasePlayerStatsConfig.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "flow/EngineDeltaTime.h"
#include "flow/GameAssets.h"
#include "flow/GameScene.h"
#include "save/DataBaseConfig.h"
#include "save/DeviceSaveStore.h"
#include "save/SaveFieldData.h"
#include "save/SaveSystem.h"
#include "save/SignedOutAuthentication.h"

namespace battle::rig {

// Runs the per-frame game logic in the scene's Update phase, after physics, like the
// container's tickables do: the clock, then the battle state's hero move and monster chase.
class BattleTicker final : public engine::Component {
  public:
    // These stay null until the BattleRig constructor fills them in, and Update uses them
    // unchecked, so they must be set before the first frame runs.
    core::GlobalTimer* Timer = nullptr;
    PlayerController* Player = nullptr;
    MonstersController* Monsters = nullptr;

  protected:
    // The order matters: the clock moves on first, and the monsters act after the hero has moved
    // in the same frame.
    void Update() override {
        Timer->Tick();
        Player->MovePlayer();
        Monsters->ActivateMonsters();
    }
};

// Members are built in the order of their declaration and destroyed in reverse, and many hold
// references to earlier ones. Moving a declaration can leave a controller with a reference to
// something not yet built or already gone.
class BattleRig {
  public:
    // The content folder can be replaced to try authored data before it is committed.
    explicit BattleRig(std::uint64_t seed,
                       std::filesystem::path contentDir = DefaultContentDirectory())
        : _contentDir(std::move(contentDir)), _deviceFolder(MakeFolder(seed)) {
        // By now the members are already constructed, so the seed governs the random draws from
        // here on: building the templates, spawning and the battle itself.
        engine::Random::InitState(seed);
        BattleLayers::Apply(_engine.GetPhysics());
        std::string error;
        if (!content::GameScene::BuildTemplates(_scene, _contentDir, *_assets, error))
            throw std::runtime_error(error);

        // The reset goes first so that it cannot undo the damage entry set after it.
        _stats.ResetEquipmentStatsMultipliers();
        _stats.SetEquipmentMultiplier(ParameterType::Damage, 0.0f, StatModifyerType::Add);
        _fps.Initialize();

        // The hero and wave controllers already hold a reference to this container, but the view
        // is bound just now, so it is available from StartBattle on and not in their constructors.
        engine::GameObject& parent = _scene.CreateGameObject("MonsterParentView");
        _objects.Bind(&parent.AddComponent<MonsterParentView>());
        engine::GameObject& spawn = _scene.CreateGameObject("PlayerSpawnPoint");
        _heroSpawnPoint = &spawn.GetTransform();
        auto& ticker = _scene.CreateGameObject("BattleTicker").AddComponent<BattleTicker>();
        ticker.Timer = &_timer;
        ticker.Player = &_player;
        ticker.Monsters = &_monsters;
    }
    ~BattleRig() {
        // The battle is ended here in the body, while all members are still alive; the wave
        // spawner stops before the hero it refers to.
        _spawner.QuitBattle();
        _player.QuitBattle();
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(_deviceFolder, ignored);
    }
    // A copy would have controllers whose references still point into the first rig.
    BattleRig(const BattleRig&) = delete;
    BattleRig& operator=(const BattleRig&) = delete;

    // The set-up steps of a battle start this rig covers, then the first wave.
    void StartBattle(int chapterNumber) {
        Chapter* chapter = _chapters.Find(chapterNumber);
        // An unknown chapter throws before anything is spawned, so the rig is left as it was.
        if (!chapter) throw std::runtime_error("no chapter " + std::to_string(chapterNumber));
        // The hero comes first because the spawn points are set up from the player, and the waves
        // start last, once points and mini bosses are ready.
        _player.SpawnPlayer(*_heroSpawnPoint, {});
        _points.Initialization(_player);
        _miniBosses.Initialize(*chapter, _monsters);
        _spawner.StartSpawnMonsters(*chapter);
    }

    // The step is fixed by the caller and not measured, so sixty default frames add up to one
    // second however fast the machine is.
    void RunFrame(float seconds = 1.0f / 60.0f) { _engine.RunFrame(seconds); }

    engine::Engine& Engine() { return _engine; }
    engine::Scene& Scene() { return _scene; }
    core::GlobalTimer& Timer() { return _timer; }
    PlayerController& Player() { return _player; }
    MonstersController& Monsters() { return _monsters; }
    TargetProvider& Targets() { return _targets; }
    WaveSpawnController& Spawner() { return _spawner; }
    UnitFactory& Factory() { return _factory; }
    PlayerStatsController& Stats() { return _stats; }
    RandomPointsProvider& Points() { return _points; }
    // Refers to this rig's own loaded assets, so a chapter edited before StartBattle changes this
    // battle and no other rig's.
    AllChaptersConfig& Chapters() { return _chapters; }
    MonsterKindSet& Kinds() { return _kinds; }

    // GROVE_CONTENT_DIR, unless GROVE_BATTLE_CONTENT names another folder (local trials).
    static std::filesystem::path DefaultContentDirectory() {
        const char* other = std::getenv("GROVE_BATTLE_CONTENT");
        // A variable that is set but empty counts as not set.
        return other && *other ? std::filesystem::path(other)
                               : std::filesystem::path(GROVE_CONTENT_DIR);
    }

  private:
    static std::filesystem::path MakeFolder(std::uint64_t seed) {
        // The counter keeps rigs with the same seed apart within one process: two rigs with seed 7
        // get names ending in 7-1 and 7-2 and do not share a save.
        static int counter = 0;
        auto path = std::filesystem::temp_directory_path() /
                    ("grove-battle-" + std::to_string(seed) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path);
        return path;
    }

    // The game's own loaders, so the rig runs exactly the content start-up accepts.
    static std::unique_ptr<flow::GameAssets> LoadAll(const std::filesystem::path& dir) {
        // Runs while the members are still being initialized, hence static and given the folder as
        // an argument. A failed load throws, so no rig exists with half its content.
        auto assets = std::make_unique<flow::GameAssets>();
        std::string error;
        if (!content::GameScene::LoadAssets(dir, *assets, error)) throw std::runtime_error(error);
        return assets;
    }

    // Must stay above the assets, whose initializer reads this member; the constructor's parameter
    // has been moved from by then.
    std::filesystem::path _contentDir;
    std::unique_ptr<flow::GameAssets> _assets = LoadAll(_contentDir);
    std::filesystem::path _deviceFolder;
    engine::Engine _engine;
    engine::Scene& _scene = _engine.GetScene();
    core::SingletonBehaviourBase::SceneScope _sceneScope{_scene};
    flow::EngineDeltaTime _delta{_engine.GetTime()};
    core::GlobalTimer _timer{_delta};

    // These are references into the loaded assets and not copies, so the assets must be declared
    // before them and outlive the controllers that receive them.
    BasePlayerStatsConfig& _baseStats = _assets->basePlayerStats;
    MonsterTypeMultiplyConfig& _multipliers = _assets->monsterTypeMultipliers;
    PlayerSpawnConfig& _spawnConfig = _assets->playerSpawn;
    WaveAmountMonstersConfig& _amounts = _assets->waveAmounts;
    MonsterSpawnPresetsConfig& _presets = _assets->spawnPresets;
    MonsterKindSet& _kinds = _assets->monsterKinds;
    AllChaptersConfig& _chapters = _assets->chapters;

    save::SaveFieldData& _saveDefaults = _assets->saveFieldData;
    save::DataBaseConfig& _dataBaseConfig = _assets->dataBaseConfig;
    save::SignedOutAuthentication _auth;
    engine::Localization& _localization = _assets->localization;
    // Both paths lie in the rig's temporary folder, so a run neither reads nor changes a real
    // save.
    save::DeviceSaveStore _device{_deviceFolder / "prefs.sqlite", _deviceFolder / "keys"};
    save::SaveSystem _save{_saveDefaults, _dataBaseConfig, _auth,  _timer,
                           _localization, _device,         nullptr};

    olm::quillon::EngineObjectContainer _objects{nullptr};
    PlayerStatsController _stats{_baseStats};
    FpsController _fps{_timer, _delta};
    UnitFactory _factory{_stats, _multipliers, _fps};
    TargetProvider _targets;
    PlayerController _player{_factory, _stats, _spawnConfig, _targets, _timer, _save, _objects};
    MonstersController _monsters{_player, _targets};
    RandomPointsProvider _points;
    MiniBossController _miniBosses{_factory};
    WaveSpawnController _spawner{_timer,   _delta,  _monsters,   _factory, _fps,     _player,
                                 _targets, _points, _miniBosses, _objects, _amounts, _presets};
    // Owned by the scene; set in the constructor and used by StartBattle as the place where the
    // hero appears.
    engine::Transform* _heroSpawnPoint = nullptr;
};

}  // namespace battle::rig
