// Battles through the game's own start-up and container: chapter 1 with the bow held still and
// one spell or bucket taken as from a level-up, so every kill is the skill's.
#include <gtest/gtest.h>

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
#include "battle/stats/PlayerStatsController.h"
#include "battle/targeting/TargetProvider.h"
#include "container/Container.h"
#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "flow/EntryPoint.h"
#include "skills/registry/IPlayerSkill.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace {

using olm::quillon::Container;
using skills::PlayerSkillKey;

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

class SpellBattle {
  public:
    explicit SpellBattle(std::uint64_t seed)
        : _home(std::filesystem::temp_directory_path() / ("grove-spells-" + std::to_string(seed))) {
        std::filesystem::remove_all(_home);
        setenv("XDG_DATA_HOME", (_home / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_home / "config").c_str(), 1);
        engine::Random::InitState(seed);
        auto built = content::GameScene::Build(_engine.GetScene(),
                                               content::GameScene::DefaultContentDirectory());
        EXPECT_TRUE(built.error.empty()) << built.error;
        _entry = built.entryPoint;
        _engine.RunFrame(1.0f / 60.0f);  // start-up: the lobby
        _c = _entry ? _entry->GetContainer() : nullptr;
    }
    ~SpellBattle() {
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
    SpellBattle(const SpellBattle&) = delete;
    SpellBattle& operator=(const SpellBattle&) = delete;

    bool Ready() const { return _c != nullptr; }

    // The battle state's set-up order, then the skill as a level-up would add it.
    skills::IPlayerSkill* Start(PlayerSkillKey key, bool evolution) {
        auto& chapter = *_c->Resolve<battle::AllChaptersConfig>()->Find(1);
        auto& stats = *_c->Resolve<battle::PlayerStatsController>();
        stats.ResetEquipmentStatsMultipliers();
        stats.ResetTalentStatsMultipliers();
        stats.SetEquipmentMultiplier(battle::ParameterType::Damage, 0.0f,
                                     battle::StatModifyerType::Add);
        _player = _c->Resolve<battle::PlayerController>();
        _monsters = _c->Resolve<battle::MonstersController>();
        auto& skillsController = *_c->Resolve<skills::PlayerSkillsController>();
        auto& provider = *_c->Resolve<skills::SkillProvider>();
        provider.Initialize(skillsController);
        skillsController.InitialazePlayerSkills(*_monsters, *_player);
        engine::GameObject& spawn = _engine.GetScene().CreateGameObject("PlayerSpawnPoint");
        _player->SpawnPlayer(spawn.GetTransform(), &skillsController.PlayerSkills());
        _c->Resolve<battle::TargetProvider>()->Initialization(*_monsters, *_player);
        _c->Resolve<battle::RandomPointsProvider>()->Initialization(*_player);
        _c->Resolve<battle::MiniBossController>()->Initialize(chapter, *_monsters);
        _c->Resolve<battle::DropController>()->Initialize(*_player, *_monsters);
        _c->Resolve<battle::WaveSpawnController>()->StartSpawnMonsters(chapter);
        _player->StartUsingSkills();
        skillsController.PlayerSkills().front()->PauseUsingSkill();  // the bow holds still

        skills::IPlayerSkill* skill = provider.GetPlayerSkill(key, 0);
        if (evolution && skill) skill = provider.GetEvolutionPlayerSkill(*skill);
        skillsController.AddPlayerSkillInGame(skill);
        auto& ticker = _engine.GetScene().CreateGameObject("Ticker").AddComponent<BattleTicker>();
        ticker.player = _player;
        ticker.monsters = _monsters;
        return skill;
    }

    void Frame() { _engine.RunFrame(1.0f / 60.0f); }
    int Kills() const { return _monsters->GetFrags(); }
    bool HeroAlive() const { return _player->GetPlayer() && _player->GetPlayer()->Health > 0; }

  private:
    std::filesystem::path _home;
    engine::Engine _engine;
    flow::EntryPoint* _entry = nullptr;
    Container* _c = nullptr;
    battle::PlayerController* _player = nullptr;
    battle::MonstersController* _monsters = nullptr;
};

TEST(SpellsScenario, EverySpellAndBucketKillsMonstersOnItsOwn) {
    struct Case {
        PlayerSkillKey key;
        bool evolution;
    };
    const Case cases[] = {
        {PlayerSkillKey::FireBallsPlayerSkill, false},
        {PlayerSkillKey::FireBallsPlayerSkill, true},  // magic lights
        {PlayerSkillKey::LightningPlayerSkill, false},
        {PlayerSkillKey::LightningPlayerSkill, true},  // thunder
        {PlayerSkillKey::LavaBucketPlayerSkill, false},
        {PlayerSkillKey::LavaBucketPlayerSkill, true},  // magma bucket
    };
    std::uint64_t seed = 21;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(skills::ToString(c.key)) + (c.evolution ? " evolved" : ""));
        SpellBattle battle(++seed);
        ASSERT_TRUE(battle.Ready());
        skills::IPlayerSkill* skill = battle.Start(c.key, c.evolution);
        ASSERT_NE(skill, nullptr) << "configured";
        int hits = 0;
        skill->OnMonsterHit.AddCallback([&hits](int, float) { ++hits; });
        int frames = 0;
        while (battle.Kills() < 3 && battle.HeroAlive() && frames < 60 * 60) {
            battle.Frame();
            ++frames;
        }
        EXPECT_GT(hits, 0);
        EXPECT_GE(battle.Kills(), 3) << "within a minute; frames " << frames;
    }
}

}  // namespace
