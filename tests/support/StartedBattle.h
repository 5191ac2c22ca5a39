#pragma once
// A battle through the game's own start-up and container: the lobby built from the real
// content with saves in a private folder, then the battle state's set-up for one chapter.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/drops/DropController.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/MiniBossController.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle/targeting/TargetProvider.h"
#include "container/Container.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"
#include "support/PastTutorial.h"

namespace support {

// Moves the hero and lets the monsters chase, as the battle state does every frame.
class BattleTicker final : public engine::Component {
  public:
    battle::PlayerController* player = nullptr;
    battle::MonstersController* monsters = nullptr;

  protected:
    void Update() override {
        player->MovePlayer();
        monsters->ActivateMonsters();
    }
};

class StartedBattle {
  public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // Saves live under the temporary folder "grove-<name>-<seed>", removed on both ends.
    StartedBattle(std::uint64_t seed, const std::string& name)
        : _home(std::filesystem::temp_directory_path() /
                ("grove-" + name + "-" + std::to_string(seed))) {
        std::filesystem::remove_all(_home);
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
        engine::Random::InitState(seed);
        auto built = content::GameScene::Build(_engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        EXPECT_TRUE(built.error.empty()) << built.error;
        _entry = built.entryPoint;
        if (_entry) StartPastTheTutorial(*_entry);
        _engine.RunFrame(FrameSeconds);  // start-up: the lobby
        _c = _entry ? _entry->GetContainer() : nullptr;
    }
    ~StartedBattle() {
        if (_player) {
            _c->Resolve<battle::WaveSpawnController>()->QuitBattle();
            _c->Resolve<battle::DropController>()->QuitBattle();
            _player->QuitBattle();
            _c->Resolve<skills::PlayerSkillsController>()->QuitBattle();
        }
        if (_c) _c->Dispose();
        std::error_code ignored;
        std::filesystem::remove_all(_home, ignored);
    }
    StartedBattle(const StartedBattle&) = delete;
    StartedBattle& operator=(const StartedBattle&) = delete;

    bool Ready() const { return _c != nullptr; }

    // The battle state's set-up order, up to the hero using his skills: no equipment and no
    // talents, the hero spawned with the skill list, the wave spawning started.
    void Start(int chapterNumber) {
        auto& chapter = *_c->Resolve<battle::AllChaptersConfig>()->Find(chapterNumber);
        auto& stats = *_c->Resolve<battle::PlayerStatsController>();
        stats.ResetEquipmentStatsMultipliers();
        stats.ResetTalentStatsMultipliers();
        // One neutral call computes the stats from the base.
        stats.SetEquipmentMultiplier(battle::ParameterType::Damage, 0.0f,
                                     battle::StatModifyerType::Add);
        _player = _c->Resolve<battle::PlayerController>();
        _monsters = _c->Resolve<battle::MonstersController>();
        _skills = _c->Resolve<skills::PlayerSkillsController>();
        _provider = _c->Resolve<skills::SkillProvider>();
        _provider->Initialize(*_skills);
        _skills->InitialazePlayerSkills(*_monsters, *_player);
        engine::GameObject& spawn = _engine.GetScene().CreateGameObject("PlayerSpawnPoint");
        _player->SpawnPlayer(spawn.GetTransform(), &_skills->PlayerSkills());
        _c->Resolve<battle::TargetProvider>()->Initialization(*_monsters, *_player);
        _c->Resolve<battle::RandomPointsProvider>()->Initialization(*_player);
        _c->Resolve<battle::MiniBossController>()->Initialize(chapter, *_monsters);
        _drops = _c->Resolve<battle::DropController>();
        _drops->Initialize(*_player, *_monsters);
        _c->Resolve<battle::WaveSpawnController>()->StartSpawnMonsters(chapter);
        _player->StartUsingSkills();
    }

    // From the next frame on the hero moves and the monsters chase.
    void StartTicking() {
        auto& ticker = _engine.GetScene().CreateGameObject("Ticker").AddComponent<BattleTicker>();
        ticker.player = _player;
        ticker.monsters = _monsters;
    }

    void RunFrame() { _engine.RunFrame(FrameSeconds); }

    flow::EntryPoint& Entry() { return *_entry; }
    battle::PlayerController& Player() { return *_player; }
    battle::MonstersController& Monsters() { return *_monsters; }
    battle::DropController& Drops() { return *_drops; }
    skills::PlayerSkillsController& Skills() { return *_skills; }
    skills::SkillProvider& Provider() { return *_provider; }

    int Kills() const { return _monsters->GetFrags(); }
    int Live() const { return _monsters->GetSpawnedMonstersBase().Count(); }
    // -1 without a hero.
    int Health() const { return _player->GetPlayer() ? _player->GetPlayer()->Health : -1; }

  private:
    std::filesystem::path _home;
    engine::Engine _engine;
    flow::EntryPoint* _entry = nullptr;
    olm::quillon::Container* _c = nullptr;
    battle::PlayerController* _player = nullptr;
    battle::MonstersController* _monsters = nullptr;
    battle::DropController* _drops = nullptr;
    skills::PlayerSkillsController* _skills = nullptr;
    skills::SkillProvider* _provider = nullptr;
};

}  // namespace support
