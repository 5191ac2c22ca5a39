/*
 * Checks the rules for owning, offering, levelling and evolving skills, using the real provider
 * and controller over fake skills that have fixed limits and count their starts. Skills enter the
 * config first, then StartBattle builds the provider and controller over it and sets up the
 * starting skills. From there the provider decides what may be offered, and the controller turns a
 * taken offer into a new skill, a level or an evolution. Hits raised by hand on a skill's event
 * show whether the controller relays them to the monsters and books them to the right key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace skills {
namespace {

using K = PlayerSkillKey;

// A skill whose contract fields a test sets; it counts what the controller asks of it.
class FakeSkill final : public PlayerSkillBase {
  public:
    FakeSkill(K key, int maxLevel, bool isInfinity = false, K evolution = K::None,
              K partner = K::None, bool isEvolution = false) {
        _playerSkillKey = key;
        _maxSkillLevel = maxLevel;
        _isInfinity = isInfinity;
        _evolutionSkillKey = evolution;
        _evolutionRequiredSkillKey = partner;
        // Being able to evolve follows from having an evolution key, so the two cannot disagree.
        _canEvolve = evolution != K::None;
        _isEvolutionSkill = isEvolution;
    }
    void Initialize(olm::quillon::Container&, olm::quillon::EngineObjectContainer&,
                    int skillLevel) override {
        // Starting over restores the level and clears the evolved mark, but leaves Starts alone,
        // so that counter adds up over several battles with the same skill.
        _skillLevel = skillLevel;
        _isEvolved = false;
    }
    void StartUsingSkill() override {
        ++Starts;
        // A skill that already has a level keeps it. One at level 0 goes to 1, while an evolution
        // goes straight to its maximum and has no levels left to gain.
        if (_skillLevel == 0) _skillLevel = _isEvolutionSkill ? _maxSkillLevel : 1;
    }
    void StopUsingSkill() override {}
    void PauseUsingSkill() override {}
    void ContinueUsingSkill() override {}
    void LevelUpSkill() override {
        // Extra level-ups are ignored at the maximum, which lets equipment grant more levels than
        // a skill has.
        if (_skillLevel < _maxSkillLevel) ++_skillLevel;
    }
    void EvolveSkill() override { _isEvolved = true; }
    void RemoveDeadMonster(int) override {}
    int Starts = 0;
};

class NoWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

// Hands over a copy of Pieces in place of whatever out held. The test sets them before
// StartBattle.
class Equipment final : public IEquipmentSkillSource {
  public:
    void GetEquipmentSkills(std::vector<EquipmentSkill>& out) const override { out = Pieces; }
    std::vector<EquipmentSkill> Pieces;
};

class SkillRegistryTest : public battle::testing::BattleFieldFixture {
  protected:
    // The smallest set that covers every path: a bow with three levels, its partner with two, and
    // the bow's evolution. Evolutions are kept apart from ordinary skills and are found with
    // FindEvolutionSkill, not FindPlayerSkill.
    SkillRegistryTest() {
        Add(K::BowPlayerSkill, 3, false, K::DeadlyBowPlayerSkill, K::LightningPlayerSkill);
        Add(K::LightningPlayerSkill, 2);
        _skills.AddEvolutionSkill(
            std::make_unique<FakeSkill>(K::DeadlyBowPlayerSkill, 1, false, K::None, K::None, true));
        // Lightning is also registered as an equipment skill, and the equipment cases below grant
        // it by its key.
        _skills.AddEquipmentSkill(K::LightningPlayerSkill);
        _objects.Bind(&_skills);
    }
    // Runs before the members are destroyed, so the container is disposed while the objects it was
    // used with still exist.
    ~SkillRegistryTest() override { _container.Dispose(); }

    void Add(K key, int maxLevel, bool infinity = false, K evolution = K::None,
             K partner = K::None) {
        _skills.AddPlayerSkill(
            std::make_unique<FakeSkill>(key, maxLevel, infinity, evolution, partner));
    }
    // Builds the provider and controller over the configured skills and starts a battle.
    void StartBattle() {
        // A second call builds a new pair over the same config. The skills themselves are reused,
        // so they carry their old state until they are initialized again.
        _provider = std::make_unique<SkillProvider>(_container, _objects);
        _controller = std::make_unique<PlayerSkillsController>(*_provider, _bank, *_system);
        _controller->SetEquipmentSkillSource(&_equipment);
        _controller->InitialazePlayerSkills(*_monsters, *_players);
        _provider->Initialize(*_controller);
    }
    // The result is dereferenced unchecked, so the key must have been added to the config.
    IPlayerSkill& Skill(K key) { return *_skills.FindPlayerSkill(key); }
    bool Owns(K key) {
        IPlayerSkill* skill = nullptr;
        return _controller->CheckPlayerSkill(key, skill);
    }

    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    PlayerSkillListConfig _skills;
    NoWave _wave;
    economy::BankController _bank{*_system, _wave};
    Equipment _equipment;
    std::unique_ptr<SkillProvider> _provider;
    std::unique_ptr<PlayerSkillsController> _controller;
};

TEST_F(SkillRegistryTest, ABattleStartsWithTheBowAtLevelOneInBothLists) {
    StartBattle();
    ASSERT_EQ(_controller->PlayerSkills().size(), 1u);
    // The pointer is compared, not just the key: the controller uses the config's own skill and no
    // copy of it.
    EXPECT_EQ(_controller->PlayerSkills()[0], &Skill(K::BowPlayerSkill));
    EXPECT_EQ(_controller->PlayerSkillsForView(), _controller->PlayerSkills());
    EXPECT_EQ(Skill(K::BowPlayerSkill).SkillLevel(), 1);
}

TEST_F(SkillRegistryTest, EquipmentSkillsGrantLevelsByRarity) {
    struct Case {
        std::vector<EquipmentSkill> pieces;
        int bowLevel;
        int lightningLevel;  // 0: not owned
    };
    // The bow already starts at level 1, so its piece adds to that and ends at the maximum of 3.
    // Lightning starts without a level, so one piece of rarity 3 gives level 1 and two give level
    // 2.
    const Case cases[] = {
        {{{K::BowPlayerSkill, 5}}, 3, 0},        // Epic on the bow, capped
        {{{K::LightningPlayerSkill, 3}}, 1, 1},  // Unique: new at level 1
        {{{K::LightningPlayerSkill, 2}}, 1, 0},  // Rare adds nothing
        {{{K::LightningPlayerSkill, 3}, {K::LightningPlayerSkill, 3}}, 1, 2},  // add up
        {{{K::None, 5}}, 1, 0},
    };
    for (const Case& c : cases) {
        // Pieces must be set before StartBattle, which gives the starting skills their levels.
        _equipment.Pieces = c.pieces;
        StartBattle();
        EXPECT_EQ(Skill(K::BowPlayerSkill).SkillLevel(), c.bowLevel);
        EXPECT_EQ(Owns(K::LightningPlayerSkill), c.lightningLevel > 0);
        if (c.lightningLevel > 0) {
            EXPECT_EQ(Skill(K::LightningPlayerSkill).SkillLevel(), c.lightningLevel);
        }
        EXPECT_EQ(_controller->PlayerSkillsForView().size(), 1u) << "equipment is not shown";
        // Ends the battle so that the next case starts without the skills and handlers of this
        // one.
        _controller->QuitBattle();
    }
}

TEST_F(SkillRegistryTest, ASkillTakenTwiceLevelsUpInsteadOfBeingAddedAgain) {
    StartBattle();
    IPlayerSkill* fresh = nullptr;
    ASSERT_TRUE(_provider->IsValidSkill(K::LightningPlayerSkill, fresh));
    _controller->AddPlayerSkillInGame(fresh);
    IPlayerSkill* again = nullptr;
    // Lightning is at level 1 of 2, so it is still valid, and the provider must return the same
    // object for it.
    ASSERT_TRUE(_provider->IsValidSkill(K::LightningPlayerSkill, again));
    EXPECT_EQ(again, fresh);
    _controller->AddPlayerSkillInGame(again);
    EXPECT_EQ(fresh->SkillLevel(), 2);
    EXPECT_EQ(
        std::count(_controller->PlayerSkills().begin(), _controller->PlayerSkills().end(), fresh),
        1);
    // One start shows that the second take went to LevelUpSkill instead of starting the skill
    // again.
    EXPECT_EQ(static_cast<FakeSkill*>(fresh)->Starts, 1);
    IPlayerSkill* maxed = nullptr;
    // At level 2 of 2, with no evolution to move on to, the key has nothing left to offer.
    EXPECT_FALSE(_provider->IsValidSkill(K::LightningPlayerSkill, maxed));
}

TEST_F(SkillRegistryTest, EvolutionIsOfferedOnlyWithThePartnerAndReplacesTheBaseForView) {
    StartBattle();
    // Two steps take the bow from level 1 to its maximum of 3, so the missing partner is the one
    // thing still holding back the evolution.
    Skill(K::BowPlayerSkill).LevelUpSkill();
    Skill(K::BowPlayerSkill).LevelUpSkill();
    IPlayerSkill* offer = nullptr;
    EXPECT_FALSE(_provider->IsValidSkill(K::BowPlayerSkill, offer)) << "partner missing";
    // Taking the partner once is enough: it stands at level 1 of 2 and need not be at its maximum.
    _controller->AddPlayerSkillInGame(&Skill(K::LightningPlayerSkill));
    ASSERT_TRUE(_provider->IsValidSkill(K::BowPlayerSkill, offer));
    IPlayerSkill* deadly = _skills.FindEvolutionSkill(K::DeadlyBowPlayerSkill);
    ASSERT_EQ(offer, deadly);
    _controller->AddPlayerSkillInGame(offer);
    EXPECT_TRUE(Skill(K::BowPlayerSkill).IsEvolved());
    EXPECT_EQ(_controller->PlayerSkillsForView()[0], deadly);
    // The three are the bow, its partner and the evolution. Only the view list swaps the bow for
    // its evolution.
    EXPECT_EQ(_controller->PlayerSkills().size(), 3u) << "the evolved bow stays owned";
    EXPECT_FALSE(_provider->IsValidSkill(K::BowPlayerSkill, offer));
    // The evolved bow no longer relays its hits.
    EXPECT_TRUE(Skill(K::BowPlayerSkill).OnMonsterHit.Empty());
}

TEST_F(SkillRegistryTest, InfinitySkillsActEveryTimeAndAreNeverKept) {
    // Added before StartBattle, so the provider and controller are built over a config that
    // already contains it.
    Add(K::GoldApplePlayerSkill, 1, true);
    StartBattle();
    auto& apple = static_cast<FakeSkill&>(Skill(K::GoldApplePlayerSkill));
    for (int i = 0; i < 3; ++i) {
        IPlayerSkill* offer = nullptr;
        ASSERT_TRUE(_provider->IsValidSkill(K::GoldApplePlayerSkill, offer));
        _controller->AddPlayerSkillInGame(offer);
    }
    EXPECT_EQ(apple.Starts, 3);
    EXPECT_FALSE(Owns(K::GoldApplePlayerSkill));
    // The controller must detach its gold handler after each use. If handlers were left behind,
    // later takes would pay out more than once.
    EXPECT_TRUE(apple.OnRecieveGold.Empty());
}

TEST_F(SkillRegistryTest, QuitBattleEmptiesBothListsAndDetachesTheHandlers) {
    // The hero has to exist before the hit below, whose damage is a factor of the hero's own.
    SpawnHero();
    battle::Monster& monster = AddMonster({0.0f, 0.0f, 3.0f}, 100.0f);
    StartBattle();
    IPlayerSkill& bow = Skill(K::BowPlayerSkill);
    // Raises the event as a hit would: factor 0.5 of 10 damage takes 5, leaving 95 of 100 health.
    bow.OnMonsterHit.Invoke(monster.GetMonsterID(), 0.5f);
    const float afterHit = monster.GetHealth();
    EXPECT_FLOAT_EQ(afterHit, 100.0f - 10.0f * 0.5f) << "factor of the hero's damage";
    _controller->QuitBattle();
    EXPECT_TRUE(_controller->PlayerSkills().empty());
    EXPECT_TRUE(_controller->PlayerSkillsForView().empty());
    // The same hit is raised on the same skill after the battle. Unchanged health shows that the
    // controller no longer listens.
    bow.OnMonsterHit.Invoke(monster.GetMonsterID(), 0.5f);
    EXPECT_FLOAT_EQ(monster.GetHealth(), afterHit);
}

// Each owned skill's hits are booked to its own key, equipment skills and skills taken
// mid-battle alike, so the result can say which skill did the work.
TEST_F(SkillRegistryTest, EachSkillsHitsAreBookedToItsOwnKey) {
    SpawnHero();
    // With 1000 health the monster survives all the hits, which add up to 35.
    battle::Monster& monster = AddMonster({0.0f, 0.0f, 3.0f}, 1000.0f);
    _equipment.Pieces = {{K::LightningPlayerSkill, 3}};
    StartBattle();
    Skill(K::BowPlayerSkill).OnMonsterHit.Invoke(monster.GetMonsterID(), 2.0f);
    Skill(K::LightningPlayerSkill).OnMonsterHit.Invoke(monster.GetMonsterID(), 0.5f);
    Skill(K::BowPlayerSkill).OnMonsterHit.Invoke(monster.GetMonsterID(), 1.0f);
    // A reference to the live ledger, so the total read after QuitBattle would show any hit booked
    // later.
    const battle::DamageBySkill& ledger = _monsters->GetDamageBySkill();
    // The bow's two hits add up as 10 * 2 + 10 * 1 = 30, and Lightning's single one is 10 * 0.5 =
    // 5.
    EXPECT_DOUBLE_EQ(ledger.Of(K::BowPlayerSkill), 30.0) << "factors of the hero's 10 damage";
    EXPECT_DOUBLE_EQ(ledger.Of(K::LightningPlayerSkill), 5.0);
    // A hit relayed without its skill's key would turn up under None, so this must stay at zero.
    EXPECT_DOUBLE_EQ(ledger.Of(K::None), 0.0);
    _controller->QuitBattle();
    Skill(K::BowPlayerSkill).OnMonsterHit.Invoke(monster.GetMonsterID(), 1.0f);
    EXPECT_DOUBLE_EQ(ledger.Total(), 35.0) << "no relay left after the battle";
}

TEST_F(SkillRegistryTest, TheDrawRefillsWithRepeatAndEndsWhenNoKeyIsValid) {
    StartBattle();
    // With repeat the bag is full again after every draw.
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(_provider->GetRandomPlayerSkill(true), nullptr);
        EXPECT_TRUE(_provider->HasUndrawnKeys());
    }
    // Without repeat, two keys give two distinct offers, then only the fallback bow.
    IPlayerSkill* first = _provider->GetRandomPlayerSkill(false);
    IPlayerSkill* second = _provider->GetRandomPlayerSkill(false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // With the bag used up the bow is handed out again although it has been drawn already, so this
    // result need not differ from the earlier ones.
    EXPECT_EQ(_provider->GetRandomPlayerSkill(false), &Skill(K::BowPlayerSkill));
    // Starts the drawing afresh, so the null results below come from the skills' state and not
    // from an emptied bag.
    _provider->ResetShufler();

    // Both skills maxed and the bow evolved: no key is valid, so the draw gives nothing.
    Skill(K::BowPlayerSkill).LevelUpSkill();
    Skill(K::BowPlayerSkill).LevelUpSkill();
    _controller->AddPlayerSkillInGame(&Skill(K::LightningPlayerSkill));
    // The second take raises Lightning to level 2, its maximum. The evolution is taken after that,
    // when both of its conditions are met.
    _controller->AddPlayerSkillInGame(&Skill(K::LightningPlayerSkill));
    _controller->AddPlayerSkillInGame(_skills.FindEvolutionSkill(K::DeadlyBowPlayerSkill));
    // The bow is evolved by now, so even the fallback is gone and callers must be ready for null.
    EXPECT_EQ(_provider->GetRandomPlayerSkill(false), nullptr);
    EXPECT_EQ(_provider->GetRandomPlayerSkill(true), nullptr);
}

TEST_F(SkillRegistryTest, PermanentSkillsAreStoredAsAListOfKeys) {
    StartBattle();
    _controller->AddPermanentPlayerSkill(K::LightningPlayerSkill);
    _controller->AddPermanentPlayerSkill(K::BowPlayerSkill);
    // The key added first is removed, which shows that removal goes by key and leaves the other
    // entry in place.
    _controller->RemovePermanentPlayerSkill(K::LightningPlayerSkill);
    auto stored = _system->GetValue<std::vector<int>>(save::NameField::PermanentSkills);
    // The value is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(stored.has_value());
    // Keys are stored as their integer values, and the remaining bow is 0. Renumbering the enum
    // would therefore change what existing saves mean.
    EXPECT_EQ(*stored, std::vector<int>{0});
}

}  // namespace
}  // namespace skills
