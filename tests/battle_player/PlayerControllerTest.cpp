/*
 * Checks how the hero loses and regains health, takes buffs, moves with the stick and is released
 * at the end of a battle. Tests set the fields of Hero() directly, call _players or raise timer
 * ticks, then compare the hero's state with the events collected in _healths and _deaths. Those
 * callbacks are added after SpawnHero, so events raised by the first spawn are not among them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle_monsters/BattleFieldFixture.h"
#include "engine/input/Joystick.h"

namespace battle::testing {
namespace {

class PlayerControllerTest : public BattleFieldFixture {
  protected:
    PlayerControllerTest() {
        _stick = &_engine.GetScene().CreateGameObject("Stick").AddComponent<engine::Joystick>();
        _objects.Bind(_stick);
        SpawnHero();
        _players->OnPlayerHealthChanged.AddCallback([this](int h) { _healths.push_back(h); });
        _players->OnPlayerDeath.AddCallback([this] { ++_deaths; });
    }
    // Raises the tick event directly, so seconds pass for its listeners without a frame being run.
    void SecondTicks(int count) {
        for (int i = 0; i < count; ++i) _timer2.OnSecondTick.Invoke();
    }

    engine::Joystick* _stick = nullptr;
    std::vector<int> _healths;
    int _deaths = 0;
};

TEST_F(PlayerControllerTest, ArmourFormula) {
    struct Case {
        float armor, expectedDamage;
    };
    // Unarmoured, 10 damage costs 15, a factor of 1.5. Health is whole and truncates, so a
    // fractional loss shows rounded up. The factor does not keep falling with armour: 20 already
    // halves the damage, and the next test still takes half at 100.
    for (Case c : {Case{0, 15}, Case{10, 9}, Case{20, 5}, Case{5, 14}}) {
        SCOPED_TRACE(c.armor);
        Hero().Health = Hero().MaxHealth = 100;
        Hero().Armor = c.armor;
        _players->RecieveDamage(nullptr, 10.0f);
        EXPECT_EQ(Hero().Health, 100 - static_cast<int>(c.expectedDamage));
    }
}

TEST_F(PlayerControllerTest, HealthTruncatesAndEveryLethalHitRaisesDeath) {
    Hero().Health = 10;
    Hero().Armor = 100;  // factor 0.5: 19.2 raw is 9.6
    _players->RecieveDamage(nullptr, 19.2f);
    EXPECT_EQ(Hero().Health, 0);
    EXPECT_TRUE(Hero().IsPlayerDead());
    // The first hit left 10 - 9.6 = 0.4, truncated to 0. This one strikes a dead hero: health is
    // held at 0, yet both events are raised again.
    _players->RecieveDamage(nullptr, 19.2f);
    EXPECT_EQ(_deaths, 2);
    EXPECT_EQ(_healths, (std::vector<int>{0, 0}));
}

TEST_F(PlayerControllerTest, RegenerationHealsOnEverySixthSecond) {
    Hero().MaxHealth = 150;
    Hero().Health = 100;
    Hero().HealthRegeneration = 5.0f;
    SecondTicks(5);
    EXPECT_EQ(Hero().Health, 100);
    SecondTicks(1);
    EXPECT_EQ(Hero().Health, 107);  // 7.5 truncated
    // The fraction is dropped at each heal and not carried over: 107 + 7.5 gives 114, where 100 +
    // 15 would be 115.
    SecondTicks(6);
    EXPECT_EQ(Hero().Health, 114);
}

TEST_F(PlayerControllerTest, FoodHealsDoubleAtOrBelowTheThreshold) {
    struct Case {
        int health, expected;
    };
    // Health 40 gains 20, health 30 gains twice that, and 95 is cut off at MaxHealth.
    for (Case c : {Case{40, 60}, Case{30, 70}, Case{95, 100}}) {
        SCOPED_TRACE(c.health);
        Hero().MaxHealth = 100;
        Hero().Health = c.health;
        _players->RestoreHealth(30.0f);
        EXPECT_EQ(Hero().Health, c.expected);
    }
    Hero().Health = 50;
    _players->RestoreHealth(5.0f, true);  // chest food heals FoodRestore whatever it is told
    EXPECT_EQ(Hero().Health, 70);
}

TEST_F(PlayerControllerTest, MaxHealthBuffRaisesHealthByTheIncrease) {
    std::vector<int> maxima;
    _players->OnPlayerMaxHealthChanged.AddCallback([&](int m) { maxima.push_back(m); });
    Hero().Health = 80;
    _players->ModifyPlayerParameter(ParameterType::MaxHealth, 20.0f, StatModifyerType::Add);
    EXPECT_EQ(Hero().MaxHealth, 120);
    EXPECT_EQ(Hero().Health, 100);
    EXPECT_EQ(maxima, std::vector<int>{120});
    // 200 percent of the base speed 5 is 10, and the animator plays at the same ratio, 2.
    _players->ModifyPlayerParameter(ParameterType::Speed, 200.0f, StatModifyerType::Total);
    EXPECT_FLOAT_EQ(Hero().Speed, 10.0f);
    EXPECT_FLOAT_EQ(Hero().PlayerView->BodyAnimator->Speed(), 2.0f);
}

TEST_F(PlayerControllerTest, ShieldChargesScaleHitsAndReportTheRawDamage) {
    std::vector<float> blocked;
    _players->OnDamageBlocked.AddCallback([&](float d) { blocked.push_back(d); });
    _players->SetMagicShieldCharges(2, 25.0f);
    EXPECT_FLOAT_EQ(_players->GetMagicShieldMultiplier(), 0.5f);
    Hero().Health = 100;
    _players->RecieveDamage(nullptr, 20.0f);  // 1.5 x 20 x 0.5
    EXPECT_EQ(Hero().Health, 85);
    // Listeners get the 20 as dealt, before the armour factor and the shield change it.
    EXPECT_EQ(blocked, std::vector<float>{20.0f});
}

TEST_F(PlayerControllerTest, StickMovesTheHeroAndDrivesWalk) {
    _stick->SetInput(1.0f, 0.0f);
    RunFrames(60);
    EXPECT_NEAR(_players->GetPlayerPosition()->Position().x, 5.0f, 1e-3f);
    EXPECT_TRUE(Hero().PlayerView->BodyAnimator->GetBool(PlayerView::WalkHash));
    EXPECT_GT(Hero().PlayerView->Body->Forward().x, 0.9f);
    EXPECT_NEAR(_players->GetMonsterSpawnPoints()[0]->Position().x, 5.0f, 1e-3f);
    _stick->SetInput(0.0f, 0.0f);
    RunFrames(1);
    EXPECT_FALSE(Hero().PlayerView->BodyAnimator->GetBool(PlayerView::WalkHash));
}

TEST_F(PlayerControllerTest, QuitBattleReturnsTheViewAndStopsRegeneration) {
    // Kept before quitting, because GetPlayer returns null afterwards and the view can no longer
    // be reached through the hero.
    PlayerView* view = Hero().PlayerView;
    _players->QuitBattle();
    EXPECT_EQ(_players->GetPlayer(), nullptr);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    SecondTicks(12);  // must not touch the released hero
    SpawnHero();
    EXPECT_EQ(Hero().PlayerView, view);  // reused from the pool
}

}  // namespace
}  // namespace battle::testing
