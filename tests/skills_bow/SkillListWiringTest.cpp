/*
 * Checks that the hero runs the skills the controller owns, including one added after the spawn,
 * and that monster deaths reach them until the battle is quit. RecordingSkill replaces the real
 * skills and counts the calls it gets. The fixture puts two of them in the skill list, builds the
 * provider and controller on top, and spawns the hero with the address of the controller's own
 * list. Tests then act through the controller, the players or the monsters and read the counters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "skills/registry/PlayerSkillRunner.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace skills {
namespace {

using K = PlayerSkillKey;

// Records what the hero and the controller ask of it.
class RecordingSkill final : public PlayerSkillBase {
  public:
    // The key is set here because the list is later searched by it.
    explicit RecordingSkill(K key) {
        _playerSkillKey = key;
        _maxSkillLevel = 3;
    }
    void Initialize(olm::quillon::Container&, olm::quillon::EngineObjectContainer&,
                    int skillLevel) override {
        _skillLevel = skillLevel;
    }
    void StartUsingSkill() override { ++Starts; }
    void StopUsingSkill() override { ++Stops; }
    void PauseUsingSkill() override { ++Pauses; }
    void ContinueUsingSkill() override { ++Continues; }
    void LevelUpSkill() override {}
    void EvolveSkill() override {}
    void RemoveDeadMonster(int monsterID) override { DeadMonsters.push_back(monsterID); }
    int Starts = 0, Stops = 0, Pauses = 0, Continues = 0;
    std::vector<int> DeadMonsters;
};

class NoWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

class SkillListWiringTest : public battle::testing::BattleFieldFixture {
  protected:
    // By the end of this constructor the bow is already owned; the tests add only the lightning
    // skill themselves.
    SkillListWiringTest() {
        _skills.AddPlayerSkill(std::make_unique<RecordingSkill>(K::BowPlayerSkill));
        _skills.AddPlayerSkill(std::make_unique<RecordingSkill>(K::LightningPlayerSkill));
        _objects.Bind(&_skills);
        _provider = std::make_unique<SkillProvider>(_container, _objects);
        _controller = std::make_unique<PlayerSkillsController>(*_provider, _bank, *_system);
        _players->SetSkillRunner(&_runner);
        _controller->InitialazePlayerSkills(*_monsters, *_players);
        _provider->Initialize(*_controller);
        _spawnRoot->SetPosition({});
        // The runner is set before the spawn, and the hero gets a pointer to the controller's
        // list, so a skill added later is seen through the same list.
        _players->SpawnPlayer(*_spawnRoot, &_controller->PlayerSkills());
    }
    ~SkillListWiringTest() override {
        // Tests may have quit the battle already, so both QuitBattle calls must accept being made
        // twice.
        _players->QuitBattle();
        _controller->QuitBattle();
        _container.Dispose();
    }
    RecordingSkill& Skill(K key) {
        // The cast holds because the constructor fills the list with RecordingSkill objects alone.
        // A key outside those two must not be passed, since the result is dereferenced unchecked.
        return static_cast<RecordingSkill&>(*_skills.FindPlayerSkill(key));
    }

    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    PlayerSkillListConfig _skills;
    NoWave _wave;
    // Must stay below `_wave`: members are built in declaration order and the bank is handed the
    // provider.
    economy::BankController _bank{*_system, _wave};
    PlayerSkillRunner _runner;
    std::unique_ptr<SkillProvider> _provider;
    std::unique_ptr<PlayerSkillsController> _controller;
};

TEST_F(SkillListWiringTest, ASkillTakenAfterSpawnIsRunWithTheOthers) {
    _players->StartUsingSkills();
    RecordingSkill& bow = Skill(K::BowPlayerSkill);
    RecordingSkill& lightning = Skill(K::LightningPlayerSkill);
    // The skills are already running here, so adding the skill has to start it by itself.
    _controller->AddPlayerSkillInGame(_provider->GetPlayerSkill(K::LightningPlayerSkill, 0));
    EXPECT_EQ(lightning.Starts, 1) << "a skill taken mid-battle starts at once, not twice";
    _players->PauseUsingSkills();
    _players->ContinueUsingSkills();
    _players->QuitBattle();
    // The late skill must show the same counts as the one owned from the start: one call of each
    // kind.
    for (RecordingSkill* skill : {&bow, &lightning}) {
        EXPECT_EQ(skill->Starts, 1);
        EXPECT_EQ(skill->Pauses, 1);
        EXPECT_EQ(skill->Continues, 1);
        EXPECT_EQ(skill->Stops, 1);
    }
}

TEST_F(SkillListWiringTest, MonsterDeathsReachEveryOwnedSkillUntilTheBattleEnds) {
    _controller->AddPlayerSkillInGame(_provider->GetPlayerSkill(K::LightningPlayerSkill, 0));
    battle::Monster& killed = AddMonster({0.0f, 0.0f, 3.0f}, 5.0f);
    const int id = killed.GetMonsterID();
    // 10 damage against 5 health kills the monster.
    _monsters->DealDamageToMonster(id, 10.0f);
    // Comparing the whole vector also proves that a death is reported once, not repeated.
    EXPECT_EQ(Skill(K::BowPlayerSkill).DeadMonsters, std::vector<int>{id});
    EXPECT_EQ(Skill(K::LightningPlayerSkill).DeadMonsters, std::vector<int>{id});

    _players->QuitBattle();
    _controller->QuitBattle();
    battle::Monster& later = AddMonster({0.0f, 0.0f, 3.0f}, 5.0f);
    _monsters->DealDamageToMonster(later.GetMonsterID(), 10.0f);
    // The size stays at 1 from the first death, so the second one was not passed on.
    EXPECT_EQ(Skill(K::BowPlayerSkill).DeadMonsters.size(), 1u) << "no longer owned";
}

}  // namespace
}  // namespace skills
