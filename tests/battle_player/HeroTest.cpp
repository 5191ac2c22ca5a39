// The hero as skills see him: every call lands on the battle's hero, and nothing lands before
// the spawn or on the retired hero after the battle.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/player/IHero.h"
#include "battle_monsters/BattleFieldFixture.h"

namespace battle::testing {
namespace {

// Spawning, the controller and the stats come from the base fixture; this class only adds the view
// of the hero that skills get.
class HeroTest : public BattleFieldFixture {
  protected:
    // The returned object is the controller, not the spawned hero, so a test may take the
    // reference before the spawn and keep it past the battle's end.
    IHero& AsHero() { return *_players; }
};

TEST_F(HeroTest, NoHeroBeforeTheSpawnOrAfterTheBattle) {
    IHero& hero = AsHero();
    // Run once before the spawn and once after QuitBattle, so both states must give the same empty
    // answers.
    auto expectEmpty = [&hero] {
        EXPECT_EQ(hero.Position(), nullptr);
        EXPECT_EQ(hero.Id(), 0);
        EXPECT_EQ(hero.Damage(), 0.0f);
        // Without a hero these do nothing (and must not crash).
        hero.TakeHit(nullptr, 50.0f);
        hero.HealPercent(50);
        hero.AimAt(nullptr);
        hero.PlayShotAnimation();
        hero.PauseSkills();
        hero.ContinueSkills();
        hero.SkillChosen();
    };
    {
        SCOPED_TRACE("before the spawn");
        expectEmpty();
    }
    SpawnHero({3.0f, 0.0f, 4.0f});
    // Still read after QuitBattle, so the Player object has to outlive the battle for the last
    // check.
    Player& spawned = Hero();
    ASSERT_NE(hero.Position(), nullptr);
    EXPECT_EQ(hero.Position(), &spawned.PlayerView->GetTransform());
    EXPECT_EQ(hero.Position()->Position().x, 3.0f);
    EXPECT_EQ(hero.Id(), spawned.PlayerView->GetGameObject().GetInstanceID());
    EXPECT_FLOAT_EQ(hero.Damage(), spawned.Damage);

    _players->QuitBattle();
    // Set after the battle ends, so a hit of 50 or a heal of 50% that still landed would move it
    // away from 40.
    spawned.Health = 40;
    {
        SCOPED_TRACE("after the battle");
        expectEmpty();
    }
    EXPECT_EQ(spawned.Health, 40) << "the retired hero is left alone";
}

TEST_F(HeroTest, CallsActOnTheLiveHero) {
    struct Case {
        std::string name;
        std::function<void(IHero&)> call;
        std::function<void(Player&)> check;
    };
    // Every check counts from Health 50 of 100 without armour: the hit takes 1.5 x 10 = 15 and
    // leaves 35, the heal adds 10% of 100 and gives 60.
    const Case cases[] = {
        {"a hit through the armour (k = 1.5 unarmoured)",
         [](IHero& h) { h.TakeHit(nullptr, 10.0f); }, [](Player& p) { EXPECT_EQ(p.Health, 35); }},
        {"a percent heal of MaxHealth", [](IHero& h) { h.HealPercent(10); },
         [](Player& p) { EXPECT_EQ(p.Health, 60); }},
        {"a damage buff reaches the hero's stat",
         [](IHero& h) { h.ModifyParameter(ParameterType::Damage, 5.0f, StatModifyerType::Add); },
         [this](Player& p) {
             EXPECT_FLOAT_EQ(p.Damage, _stats.Damage());
             EXPECT_FLOAT_EQ(AsHero().Damage(), p.Damage);
             EXPECT_GT(p.Damage, 10.0f);
         }},
        {"aiming at a target", [this](IHero& h) { h.AimAt(_spawnRoot); },
         [this](Player& p) { EXPECT_EQ(p.PlayerView->AimTarget.Get(), _spawnRoot); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The three fields below are written after the spawn, so a case starts from known numbers
        // whatever the spawn gave the hero.
        SpawnHero();
        Hero().Armor = 0.0f;
        Hero().MaxHealth = 100;
        Hero().Health = 50;
        c.call(AsHero());
        c.check(Hero());
        _players->QuitBattle();
    }
}

TEST_F(HeroTest, ShieldChargesBlockThroughTheHerosOwnEvent) {
    SpawnHero();
    IHero& hero = AsHero();
    int blocked = 0;
    hero.DamageBlocked().AddCallback([&blocked](float) { ++blocked; });
    Hero().Health = Hero().MaxHealth = 100;
    Hero().Armor = 0.0f;
    hero.TakeHit(nullptr, 20.0f);  // no charges: 1.5 x 20, nothing blocked
    EXPECT_EQ(Hero().Health, 70);
    EXPECT_EQ(blocked, 0);
    // The expected 55 adds the charges up: 2 x 25% = 50% of the 30 damage is blocked, 15 lands,
    // and 70 falls to 55. The event fires once for the hit, not once per charge.
    hero.SetShieldCharges(2, 25.0f);  // each charge blocks a quarter
    hero.TakeHit(nullptr, 20.0f);
    EXPECT_EQ(Hero().Health, 55);
    EXPECT_EQ(blocked, 1);
    // Compares addresses: a listener added through the interface and one added on the controller
    // share a single event.
    EXPECT_EQ(&hero.DamageBlocked(), &_players->OnDamageBlocked);
}

}  // namespace
}  // namespace battle::testing
