/*
 * Runs skills through the real controller, provider, bank and hero, with the skill data read from
 * the JSON file in the content directory. A test starts a battle, adds skills through the
 * controller and then compares hero stats, gold, ownership or timer subscriptions with the
 * expected outcome. The config, container and bank are prepared before the provider and controller
 * are built on them, and equipment has to be in place before StartBattle to count from the start.
 * Teardown ends the hero's side first, then the controller's, and disposes the container last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/chapters/Chapter.h"
#include "battle_monsters/BattleFieldFixture.h"
#include "container/Container.h"
#include "core/ConfigReader.h"
#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "skills/auras/AuraSkillBase.h"
#include "skills/auras/ShieldSkillBase.h"
#include "skills/bow/BowPlayerSkillUpgrade.h"
#include "skills/bow/SkillParentView.h"
#include "skills/passive/RestoreHealthPlayerSkill.h"
#include "skills/passive/StatPlayerSkillBase.h"
#include "skills/registry/PlayerSkillListConfig.h"
#include "skills/registry/PlayerSkillRunner.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace skills {
namespace {

using K = PlayerSkillKey;

class FirstWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

// The getter replaces the caller's list instead of appending to it, so whatever out held before is
// lost. An empty Owned therefore means a hero without equipment skills.
class Pieces final : public IEquipmentSkillSource {
  public:
    void GetEquipmentSkills(std::vector<EquipmentSkill>& out) const override { out = Owned; }
    std::vector<EquipmentSkill> Owned;
};

// The battle's set-up through the real skills controller and the shipped skill content.
class SkillFlowTest : public battle::testing::BattleFieldFixture {
  protected:
    SkillFlowTest() {
        content::ConfigReader reader =
            content::ConfigReader::FromFile(GROVE_CONTENT_DIR "/PlayerSkillListConfig.json");
        // The && keeps Load from running on a reader that failed to open the file. EXPECT is used
        // because gtest's ASSERT macros cannot be used in a constructor, so a failure is recorded
        // and the set-up carries on.
        EXPECT_TRUE(reader.Ok() && PlayerSkillListConfig::Load(reader, _skills)) << reader.Error();
        _skills.BuildViews(_engine.GetScene());
        _objects.Bind(&_skills);
        // These bindings hand out addresses of fixture members, so they are made before the
        // provider gets the container, and the destructor disposes the container while the members
        // still exist.
        _container.BindInstance<core::GlobalTimer>(&_timer2);
        _container.BindInstance<core::IDeltaTimeSource>(&_delta);
        _container.BindInstance<battle::PlayerController>(_players.get());
        _container.BindInstance<battle::TargetProvider>(&_targets);
        _container.BindInstance<BowPlayerSkillUpgrade>(&_upgrade);
        _objects.Bind(
            &_engine.GetScene().CreateGameObject("Skills").AddComponent<SkillParentView>());
        _chapter.ChapterGoldList = {10.0, 20.0, 30.0};
        _bank.InitializeChapter(_chapter.Gold());
        _provider = std::make_unique<SkillProvider>(_container, _objects);
        _controller = std::make_unique<PlayerSkillsController>(*_provider, _bank, *_system);
        _controller->SetEquipmentSkillSource(&_pieces);
        _players->SetSkillRunner(&_runner);
    }
    // The body runs before any member is destroyed, so the hero, the skills and the container can
    // still reach each other here. A test may already have quit the battle itself, so both
    // QuitBattle calls must bear being repeated.
    ~SkillFlowTest() override {
        _players->QuitBattle();
        _controller->QuitBattle();
        _container.Dispose();
    }

    // Set-up in the battle's order: skills, then the stats recomputed, then the hero.
    void StartBattle() {
        _controller->InitialazePlayerSkills(*_monsters, *_players);
        _provider->Initialize(*_controller);
        // This reset runs after the equipment skills have been applied and before the hero is
        // spawned, so the hero starts from recomputed stats.
        _stats.ResetTalentStatsMultipliers();
        _stats.SetTalentMultiplier(battle::ParameterType::Damage, 0.0f,
                                   battle::StatModifyerType::Add);
        _players->SpawnPlayer(*_spawnRoot, &_controller->PlayerSkills());
        _players->StartUsingSkills();
    }
    // The skill is fetched by key without asking IsValidSkill, so a test can take a skill whether
    // or not it would be on offer.
    void Take(K key) { _controller->AddPlayerSkillInGame(_provider->GetPlayerSkill(key, 0)); }
    bool Owned(K key) const {
        IPlayerSkill* skill = nullptr;
        return _controller->CheckPlayerSkill(key, skill);
    }

    olm::quillon::Container& _container = olm::quillon::Container::Initialize(false);
    PlayerSkillListConfig _skills;
    BowPlayerSkillUpgrade _upgrade;
    FirstWave _wave;
    battle::Chapter _chapter;
    // Built from _wave, so it has to stay declared after it: members are initialized in
    // declaration order.
    economy::BankController _bank{*_system, _wave};
    Pieces _pieces;
    PlayerSkillRunner _runner;
    std::unique_ptr<SkillProvider> _provider;
    // Holds a reference to the provider. Being declared after it, the controller is destroyed
    // first.
    std::unique_ptr<PlayerSkillsController> _controller;
};

TEST_F(SkillFlowTest, InfinitySkillsActEveryTimeAndAreNeverKept) {
    StartBattle();
    // A negative amount takes health away, which gives the heals below something to restore.
    _players->RestoreHealth(-90.0f, false);
    const int percent =
        static_cast<RestoreHealthPlayerSkill*>(_skills.FindPlayerSkill(K::RestoreHealthPlayerSkill))
            ->RestoreHealthPercent();
    const double goldBefore = _bank.PlayerBattleGold();
    for (int take = 1; take <= 3; ++take) {
        SCOPED_TRACE(take);
        const int health = Hero().Health;
        Take(K::RestoreHealthPlayerSkill);
        // The expected gain uses integer division, and the result is capped at the maximum. With a
        // maximum of 150 and 25 percent it is 150 * 25 / 100 = 37, the fraction being dropped.
        EXPECT_EQ(Hero().Health,
                  std::min(Hero().MaxHealth, health + Hero().MaxHealth * percent / 100));
        const double gold = _bank.PlayerBattleGold();
        Take(K::RecieveGoldPlayerSkill);
        EXPECT_GT(_bank.PlayerBattleGold(), gold);
        IPlayerSkill* offered = nullptr;
        // Asked again after each take: a kept skill would run out of levels, while these two must
        // remain valid.
        EXPECT_TRUE(_provider->IsValidSkill(K::RestoreHealthPlayerSkill, offered));
        EXPECT_TRUE(_provider->IsValidSkill(K::RecieveGoldPlayerSkill, offered));
    }
    EXPECT_GT(_bank.PlayerBattleGold(), goldBefore);
    EXPECT_FALSE(Owned(K::RestoreHealthPlayerSkill));
    EXPECT_FALSE(Owned(K::RecieveGoldPlayerSkill));
    EXPECT_EQ(_controller->PlayerSkills().size(), 1u) << "only the bow";
}

TEST_F(SkillFlowTest, TheDamageBoostMultipliesOnceAndIsNotOfferedAgain) {
    StartBattle();
    const float damage = Hero().Damage;
    Take(K::BoostDamagePlayerSkill);
    // The boost scales the damage the hero has at that moment, so 10 would become 12.5.
    EXPECT_FLOAT_EQ(Hero().Damage, damage * 1.25f);
    IPlayerSkill* offered = nullptr;
    EXPECT_FALSE(_provider->IsValidSkill(K::BoostDamagePlayerSkill, offered));
}

TEST_F(SkillFlowTest, EquipmentStatSkillsCountInFullOnceTheHeroExists) {
    // Two Unique pieces with the damage skill: level 1, then level 2 before any hero.
    _pieces.Owned = {{K::IncreaseDamagePlayerSkill, 3}, {K::IncreaseDamagePlayerSkill, 3}};
    StartBattle();
    IPlayerSkill* skill = nullptr;
    ASSERT_TRUE(_controller->CheckPlayerSkill(K::IncreaseDamagePlayerSkill, skill));
    EXPECT_EQ(skill->SkillLevel(), 2);
    const float level2 = static_cast<StatPlayerSkillBase*>(skill)->LevelValue();
    // The kept level-up and the start at level 2, each a base-multiplier step of value / 100.
    EXPECT_FLOAT_EQ(Hero().Damage, 10.0f * (1.0f + 2.0f * level2 / 100.0f));
    // If the level value were zero, the equality above would hold without any bonus, and this line
    // rules that out.
    EXPECT_GT(Hero().Damage, 10.0f);
}

TEST_F(SkillFlowTest, AnEvolutionReplacesItsBaseSkillOnceThePartnerIsOwned) {
    StartBattle();
    IPlayerSkill* aura = _provider->GetPlayerSkill(K::DeadlyAuraPlayerSkill, 0);
    ASSERT_NE(aura, nullptr);
    // Only the first take goes through the controller; the loop below raises the level on the
    // skill itself until it reaches its maximum.
    _controller->AddPlayerSkillInGame(aura);
    while (aura->SkillLevel() < aura->MaxSkillLevel()) aura->LevelUpSkill();
    IPlayerSkill* offered = nullptr;
    EXPECT_FALSE(_provider->IsValidSkill(K::DeadlyAuraPlayerSkill, offered))
        << "a maxed aura waits for its partner";
    // The partner's key comes from the skill, so the test follows whatever pairing the content
    // defines.
    Take(aura->GetEvolutionRequiredSkillKey());
    // The question is put with the base skill's key, but the answer handed back is the evolution.
    ASSERT_TRUE(_provider->IsValidSkill(K::DeadlyAuraPlayerSkill, offered));
    EXPECT_EQ(offered->PlayerSkillKey(), K::VampireAuraPlayerSkill);
    _controller->AddPlayerSkillInGame(offered);
    EXPECT_TRUE(aura->IsEvolved());
    EXPECT_FALSE(_provider->IsValidSkill(K::DeadlyAuraPlayerSkill, offered));
}

TEST_F(SkillFlowTest, EndingTheBattleLeavesNoSkillTickingOrShown) {
    StartBattle();
    for (K key : {K::DeadlyAuraPlayerSkill, K::MagicShieldPlayerSkill, K::GoldApplePlayerSkill,
                  K::RestoreHealthPlayerSkill})
        Take(key);
    // Half a second at 60 frames per second, so the skills get to run before their state is looked
    // at.
    RunFrames(30);
    IPlayerSkill* aura = nullptr;
    IPlayerSkill* shield = nullptr;
    ASSERT_TRUE(_controller->CheckPlayerSkill(K::DeadlyAuraPlayerSkill, aura));
    ASSERT_TRUE(_controller->CheckPlayerSkill(K::MagicShieldPlayerSkill, shield));
    auto& ring = static_cast<AuraSkillBase&>(*aura);
    auto& bubble = static_cast<ShieldSkillBase&>(*shield);
    ASSERT_NE(ring.AuraView(), nullptr);
    EXPECT_EQ(&ring.AuraView()->GetTransform().Parent()->GetGameObject(),
              &_players->GetPlayerPosition()->GetGameObject())
        << "the ring follows the hero";
    ASSERT_NE(bubble.ShieldView(), nullptr);
    // Several handlers must be subscribed here, otherwise the zero after quitting would prove
    // nothing.
    EXPECT_GE(_timer2.OnEveryTick.Count(), 3u);
    _players->QuitBattle();
    _controller->QuitBattle();
    EXPECT_EQ(_timer2.OnEveryTick.Count(), 0u);
    EXPECT_TRUE(_players->OnDamageBlocked.Empty());
    EXPECT_EQ(_players->GetMagicShieldCharges(), 0);
    // Both views are asked for again through the skills, which outlive the battle because the
    // config holds them.
    EXPECT_EQ(ring.AuraView(), nullptr);
    EXPECT_EQ(bubble.ShieldView(), nullptr);
}

}  // namespace
}  // namespace skills
