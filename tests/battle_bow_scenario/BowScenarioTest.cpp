// A battle through the game's own start-up and container: the hero with the bow alone in
// chapter 1. The battle set-up below is the order the battle state follows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/drops/DropController.h"
#include "battle/drops/DropViews.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/MiniBossController.h"
#include "battle/spawning/RandomPointsProvider.h"
#include "battle/spawning/WaveSpawnController.h"
#include "battle/stats/PlayerStatsController.h"
#include "battle/targeting/TargetProvider.h"
#include "container/Container.h"
#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "flow/EntryPoint.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace {

using olm::quillon::Container;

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

struct Outcome {
    int kills = 0;
    float exp = 0;
    int level = 0;
    int gemsPicked = 0;
    bool operator==(const Outcome&) const = default;
};

class BowBattle {
  public:
    explicit BowBattle(std::uint64_t seed)
        : _home(std::filesystem::temp_directory_path() / ("grove-bow-" + std::to_string(seed))) {
        std::filesystem::remove_all(_home);
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
        engine::Random::InitState(seed);
        auto built = content::GameScene::Build(_engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        EXPECT_TRUE(built.error.empty()) << built.error;
        _entry = built.entryPoint;
        _engine.RunFrame(1.0f / 60.0f);  // start-up: the lobby
        _c = _entry->GetContainer();
    }
    ~BowBattle() {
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

    void Start(int chapterNumber) {
        auto& chapter = *_c->Resolve<battle::AllChaptersConfig>()->Find(chapterNumber);
        auto& stats = *_c->Resolve<battle::PlayerStatsController>();
        stats.ResetEquipmentStatsMultipliers();
        stats.ResetTalentStatsMultipliers();
        // No equipment and no talents: one neutral call computes the stats from the base.
        stats.SetEquipmentMultiplier(battle::ParameterType::Damage, 0.0f,
                                     battle::StatModifyerType::Add);
        _player = _c->Resolve<battle::PlayerController>();
        _monsters = _c->Resolve<battle::MonstersController>();
        auto& skillsController = *_c->Resolve<skills::PlayerSkillsController>();
        _c->Resolve<skills::SkillProvider>()->Initialize(skillsController);
        skillsController.InitialazePlayerSkills(*_monsters, *_player);
        engine::GameObject& spawn = _engine.GetScene().CreateGameObject("PlayerSpawnPoint");
        _player->SpawnPlayer(spawn.GetTransform(), &skillsController.PlayerSkills());
        _c->Resolve<battle::TargetProvider>()->Initialization(*_monsters, *_player);
        _c->Resolve<battle::RandomPointsProvider>()->Initialization(*_player);
        _c->Resolve<battle::MiniBossController>()->Initialize(chapter, *_monsters);
        _drops = _c->Resolve<battle::DropController>();
        _drops->Initialize(*_player, *_monsters);
        _c->Resolve<battle::WaveSpawnController>()->StartSpawnMonsters(chapter);
        _player->StartUsingSkills();
        auto& ticker = _engine.GetScene().CreateGameObject("Ticker").AddComponent<BattleTicker>();
        ticker.player = _player;
        ticker.monsters = _monsters;
    }

    // Walks the hero onto the oldest gem on the ground, if any, for one frame.
    void Frame(bool chaseGems) {
        engine::Joystick* stick = _entry->GetReferences().joystick.Get();
        stick->SetInput(0, 0);
        if (chaseGems && !_drops->GetDroppedExp().empty()) {
            if (auto* view = _drops->GetDroppedExp().front()->GetView()) {
                engine::Vector3 d =
                    view->GetTransform().Position() - _player->GetPlayerPosition()->Position();
                engine::Vector3 n = d.Normalized();
                stick->SetInput(n.x, n.z);
            }
        }
        _engine.RunFrame(1.0f / 60.0f);
    }

    Outcome Result() const {
        battle::Player* hero = _player->GetPlayer();
        return {_monsters->GetFrags(), hero ? hero->Exp() : 0.0f, hero ? hero->BattleLevel : 0, 0};
    }
    battle::PlayerController& Player() { return *_player; }
    int Live() const { return _monsters->GetSpawnedMonstersBase().Count(); }
    int Health() const { return _player->GetPlayer() ? _player->GetPlayer()->Health : -1; }
    battle::DropController& Drops() { return *_drops; }

  private:
    std::filesystem::path _home;
    engine::Engine _engine;
    flow::EntryPoint* _entry = nullptr;
    Container* _c = nullptr;
    battle::PlayerController* _player = nullptr;
    battle::MonstersController* _monsters = nullptr;
    battle::DropController* _drops = nullptr;
};

Outcome Play(std::uint64_t seed, int frames) {
    BowBattle battle(seed);
    battle.Start(1);
    int firstKillFrame = -1;
    for (int i = 0; i < frames; ++i) {
        battle.Frame(firstKillFrame >= 0);
        if (firstKillFrame < 0 && battle.Result().kills > 0) firstKillFrame = i;
    }
    return battle.Result();
}

TEST(BowScenario, TheBowKillsGemsFallAndTheFirstGemRaisesTheLevel) {
    BowBattle battle(11);
    battle.Start(1);
    int frames = 0;
    while (battle.Result().kills == 0 && frames < 60 * 60) {
        battle.Frame(false);
        ++frames;
    }
    ASSERT_GT(battle.Result().kills, 0)
        << "the bow alone kills a monster within a minute; live " << battle.Live() << ", frames "
        << frames << ", hero health " << battle.Health();
    ASSERT_FALSE(battle.Drops().GetDroppedExp().empty()) << "a kill drops a gem";
    EXPECT_EQ(battle.Result().level, 0);
    while (battle.Result().exp == 0.0f && battle.Result().level == 0 && frames < 60 * 120) {
        battle.Frame(true);
        ++frames;
    }
    EXPECT_GE(battle.Result().level, 1) << "walking over the first gem raises battle level 1";
}

TEST(BowScenario, TheSameSeedGivesTheSameKillsAndExperience) {
    Outcome a = Play(5, 60 * 40);
    Outcome b = Play(5, 60 * 40);
    EXPECT_GT(a.kills, 0);
    EXPECT_EQ(a, b);
}

}  // namespace
