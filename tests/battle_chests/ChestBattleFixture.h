/*
 * Starts the whole game in a private home folder and gives chest tests the steps to bring up and
 * drive a battle. The constructor builds the scene, runs the start-up frame and takes the
 * container. StartBattle then resolves the controllers from it and connects them, and the
 * destructor ends the battle and disposes of the container. The helpers for the hero, the monsters
 * and the clock use pointers that are null until StartBattle has run, so tests call it first.
 */
#pragma once
// A battle of chapter 1 through the game's own start-up and container, set up in the battle
// state's order as far as the chests need it: bank, level, chests, skills, hero at the level's
// spawn point, drops. The game clock is paused; tests run its second ticks by hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/drops/DropController.h"
#include "battle/level/LevelController.h"
#include "battle/level/LevelView.h"
#include "battle/level/PointSpawnChest.h"
#include "battle/monsters/MiniBoss.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/targeting/TargetProvider.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"
#include "core/ObjectPoolExtensions.h"
#include "economy/bank/BankController.h"
#include "economy/stats/PlayerStatsController.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "play/chests/AllChestsConfigs.h"
#include "play/chests/ChestController.h"
#include "play/chests/ChestRewardMediator.h"
#include "play/chests/IChest.h"
#include "play/chests/InBattleChest.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"
#include "support/PastTutorial.h"

namespace battle::testing {

class ChestBattleFixture : public ::testing::Test {
  protected:
    static constexpr float Frame = 1.0f / 60.0f;

    ChestBattleFixture()
        : _home(std::filesystem::temp_directory_path() /
                ("grove-chests-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A folder left by an earlier run with the same seed and test name would bring old saved
        // data into this one.
        std::filesystem::remove_all(_home);
        // Set before the game is built, so that paths taken from these variables lie inside _home
        // and not in the user's own folders.
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
        engine::Random::InitState(3);
        auto built = content::GameScene::Build(_engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        EXPECT_TRUE(built.error.empty()) << built.error;
        _entry = built.entryPoint;
        // Comes before the first frame, so that start-up already finds the tutorial done.
        if (_entry) support::StartPastTheTutorial(*_entry);
        _engine.RunFrame(Frame);  // start-up: the lobby
        _c = _entry ? _entry->GetContainer() : nullptr;
    }

    ~ChestBattleFixture() override {
        // Set as the last step but one of StartBattle, so a set-up that stopped half-way is not
        // asked to quit a battle it never began.
        if (_started) {
            // The chests were given the drops, the hero and the monsters, so they quit before
            // them; the level, which the others stand on, quits last.
            _chests->QuitBattle();
            _c->Resolve<DropController>()->QuitBattle();
            _player->QuitBattle();
            _c->Resolve<skills::PlayerSkillsController>()->QuitBattle();
            _level->QuitBattle();
        }
        if (_c) _c->Dispose();
        std::error_code ignored;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::filesystem::remove_all(_home, ignored);
    }

    // The set-up steps; `chestInterval` replaces the chapter's seconds between battle chests.
    void StartBattle(float chestInterval = 30.0f) {
        // A failed ASSERT leaves only StartBattle, not the test that called it.
        ASSERT_NE(_c, nullptr);
        _chapter = _c->Resolve<AllChaptersConfig>()->Find(1);
        ASSERT_NE(_chapter, nullptr);
        // Has to happen before the chests are initialized with this chapter.
        _chapter->ChestSpawnTime = chestInterval;
        _timer = _c->Resolve<core::GlobalTimer>();
        _timer->Pause();
        _bank = _c->Resolve<economy::BankController>();
        _bank->InitializeChapter(_chapter->Gold());
        _level = _c->Resolve<LevelController>();
        // The level must exist before its chest points and the hero's spawn point are asked for
        // below.
        _level->SpawnLevel(*_chapter);
        _player = _c->Resolve<PlayerController>();
        _monsters = _c->Resolve<MonstersController>();
        _drops = _c->Resolve<DropController>();
        _chests = _c->Resolve<ChestController>();
        ASSERT_NE(_chests, nullptr);
        _chests->Initialize(_level->GetChestSpawnPoints(), *_timer, *_chapter, *_player, *_drops,
                            *_monsters, *_bank);
        _skills = _c->Resolve<skills::PlayerSkillsController>();
        _skills->InitialazePlayerSkills(*_monsters, *_player);
        _c->Resolve<skills::SkillProvider>()->Initialize(*_skills);
        auto& stats = *_c->Resolve<PlayerStatsController>();
        stats.ResetEquipmentStatsMultipliers();
        stats.ResetTalentStatsMultipliers();
        stats.SetEquipmentMultiplier(ParameterType::Damage, 0.0f, StatModifyerType::Add);
        ASSERT_NE(_level->GetPlayerSpawnPoint(), nullptr);
        _player->SpawnPlayer(*_level->GetPlayerSpawnPoint(), &_skills->PlayerSkills());
        _c->Resolve<TargetProvider>()->Initialization(*_monsters, *_player);
        // Needs the hero, so it follows SpawnPlayer.
        _drops->Initialize(*_player, *_monsters);
        _started = true;
        RunFrames(2);  // the level's first frame and the hero's zone contacts
    }

    void RunFrames(int frames, float dt = Frame) {
        for (int i = 0; i < frames; ++i) _engine.RunFrame(dt);
    }
    // The cast drops the fraction and the added frame makes up for it: 0.51 seconds is 30.6
    // frames, cut to 30, so 31 are run.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / Frame) + 1); }
    // Counted seconds of the (paused) game clock, as its second event delivers them.
    void Ticks(int count) {
        // Raises the event directly; no frame runs in between, so movement and physics stand still
        // during the ticks.
        for (int i = 0; i < count; ++i) _timer->OnSecondTick.Invoke();
    }
    void MoveHero(engine::Vector3 to) {
        _player->GetPlayerPosition()->SetPosition(to);
        // Lets the contacts at the new place take effect before the test looks at them.
        RunFrames(2);
    }
    engine::Vector3 HeroPosition() const { return _player->GetPlayerPosition()->Position(); }

    // Returns the config's own object and not a copy, so what a test changes here is changed in
    // the config.
    InBattleChest& BattleChestTemplate() {
        auto* config = _c->Resolve<AllChestsConfigs>()->Find(ChestType::BattleChest);
        return *dynamic_cast<InBattleChest*>(config->Chest);
    }

    // A mini-boss standing at `at` (its view from the chapter's first mini-boss kind).
    std::unique_ptr<MiniBoss> MakeMiniBoss(engine::Vector3 at) {
        MonsterView* prefab = _chapter->MiniBossConfigs.at(0)->MonsterView;
        if (!prefab) return nullptr;
        // Made on first use and then shared by later bosses.
        if (!_bossParent)
            _bossParent = &_engine.GetScene().CreateGameObject("Bosses").GetTransform();
        MonsterView* view = core::ObjectPoolExtensions::Spawn(*prefab, _bossParent);
        if (!view) return nullptr;
        auto boss = std::make_unique<MiniBoss>();
        boss->SetMonsterView(*view);
        boss->SetHealth(100.0f);
        boss->SetAttackDelay(1.0f);
        boss->SetPlayerID(_player->GetPlayerID());
        // Init comes after the view, health, delay and player ID are set, so the boss starts with
        // all of them in place.
        boss->Init(*_timer, at, _player->GetPlayerPosition());
        return boss;
    }

    // A mini-boss killed through the live-monster table: its loot goes the game's way.
    void KillMiniBoss(engine::Vector3 at) {
        std::unique_ptr<MiniBoss> boss = MakeMiniBoss(at);
        ASSERT_NE(boss, nullptr);
        // Read before the move below, which leaves boss empty.
        const int id = boss->GetMonsterID();
        _monsters->RegisterMonster(std::move(boss));
        // A million points of damage against the 100 health set above kill it in one blow.
        _monsters->DealDamageToMonster(id, 1.0e6f);
    }

    std::filesystem::path _home;
    // Members are destroyed after the destructor's body, so the scene is still there while the
    // battle quits and the container is disposed of.
    engine::Engine _engine;
    // From here on the pointers are borrowed; the fixture deletes none of them.
    flow::EntryPoint* _entry = nullptr;
    olm::quillon::Container* _c = nullptr;
    bool _started = false;
    Chapter* _chapter = nullptr;
    core::GlobalTimer* _timer = nullptr;
    economy::BankController* _bank = nullptr;
    LevelController* _level = nullptr;
    PlayerController* _player = nullptr;
    MonstersController* _monsters = nullptr;
    DropController* _drops = nullptr;
    ChestController* _chests = nullptr;
    skills::PlayerSkillsController* _skills = nullptr;
    engine::Transform* _bossParent = nullptr;
};

}  // namespace battle::testing
