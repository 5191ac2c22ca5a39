/*
 * Plays boss skills against the hero in quarter-second frames and checks when each one resolves,
 * whom it hurts and what it leaves behind. Each fixture binds one kind of skill to the still boss
 * of the shared fixture, and the tests then use it by hand and step frames to the moments of its
 * timeline. Damage is read as the hero's total loss and compared with the boss's hit after armour.
 * Because the checks sit on exact frames, a changed duration or an extra frame in a setup shifts
 * the expectations after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/bosses/BossCageView.h"
#include "battle/monster_skills/BucketMonsterSkill.h"
#include "battle/monster_skills/BucketMonsterSkillView.h"
#include "battle/monster_skills/MonsterSpawnPointView.h"
#include "battle/monster_skills/RaiseZombie.h"
#include "battle/monster_skills/ShockWaveMonsterSkill.h"
#include "battle/monster_skills/SkyFallMonsterSkill.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "skills_monster/MonsterSkillFixture.h"

namespace skills::testing {
namespace {

// Far outside every effect here: with the boss at z = 3 a hero at this point is 33 away, while the
// wave ends at radius 5.
constexpr engine::Vector3 Away{0.0f, 0.0f, -30.0f};

// The hero at the origin, the boss 8 ahead. Each use starts on a counted second (frame 0):
// the bucket lands at 1.5 s (frame 6), the hero is seen in the pool at frame 7, the clock
// counts at frames 5, 10, 15 ... and the pool goes at 4.5 s (frame 18).
class LavaTest : public MonsterSkillFixture {
  protected:
    // The base fixture has already spawned the boss that Bind needs, and it keeps ownership of the
    // skill; _bucket only refers to it. Waiting for one counted second puts frame 0 right on a
    // clock tick, on which the burn frames depend.
    LavaTest() : _bucket(Bind(BucketMonsterSkill::Create(30.0f, 1.0f, 3.0f, 2.0f))) { Seconds(1); }

    // Leaves the test at frame 7: six frames until the bucket lands and one more until the hero is
    // noticed. No burn has happened yet, as the next check comes at frame 10.
    void ThrowAndLand() {
        ASSERT_TRUE(_bucket.UseSkill(*_boss).IsPending());
        Quarters(7);
        ASSERT_TRUE(_bucket.IsPlayerInLava());
    }
    BucketMonsterSkill& _bucket;
};

TEST_F(LavaTest, TheUseEndsWhenThePoolShowsWhereTheHeroStoodAndBurnsAtTheNextCheck) {
    engine::Promise<> use = _bucket.UseSkill(*_boss);
    Quarters(5);
    EXPECT_TRUE(use.IsPending());
    EXPECT_FALSE(_bucket.IsLavaSpawned());
    Quarters(1);
    EXPECT_TRUE(use.IsResolved());
    EXPECT_TRUE(_bucket.IsOnCooldown());
    Quarters(1);
    EXPECT_TRUE(_bucket.IsPlayerInLava());
    EXPECT_FLOAT_EQ(HeroLoss(), 0.0f);
    // Frames 7 + 3 = 10 reach the first clock count with the hero in the pool, and five more reach
    // the second at frame 15, so the loss grows by one hit each time.
    Quarters(3);
    EXPECT_FLOAT_EQ(HeroLoss(), BossHit(1.0f));
    Quarters(5);
    EXPECT_FLOAT_EQ(HeroLoss(), 2.0f * BossHit(1.0f));
}

TEST_F(LavaTest, AHeroWhoLeavesBeforeTheCheckIsNotBurnt) {
    ThrowAndLand();
    MoveHero(Away);
    // Stops at frame 17, past the checks at 10 and 15 but before the pool goes at 18, so the hero
    // is out of the lava because he left and not because it vanished.
    Quarters(10);
    EXPECT_FALSE(_bucket.IsPlayerInLava());
    EXPECT_FLOAT_EQ(HeroLoss(), 0.0f);
}

TEST_F(LavaTest, AHeroStillInThePoolWhenItGoesIsNotBurntAfterwards) {
    ThrowAndLand();
    // 7 + 8 = 15 takes in both burns. The 15 frames that follow pass the counts at 20, 25 and 30,
    // by which time the pool is gone and the loss must stand still.
    Quarters(8);
    EXPECT_FLOAT_EQ(HeroLoss(), 2.0f * BossHit(1.0f));
    Quarters(15);
    EXPECT_FLOAT_EQ(HeroLoss(), 2.0f * BossHit(1.0f));
    EXPECT_FALSE(_bucket.IsLavaSpawned());
    EXPECT_EQ(_bucket.BucketCount(), 0);
}

TEST_F(LavaTest, StoppingClearsEveryPool) {
    ThrowAndLand();
    _bucket.StopUseSkill();
    // Runs to frame 22, over the checks at 10, 15 and 20 that would have burnt the hero had the
    // pool outlived the stop.
    Quarters(15);
    EXPECT_FLOAT_EQ(HeroLoss(), 0.0f);
    EXPECT_EQ(_bucket.BucketCount(), 0);
}

// The boss 3 from the hero; the wave grows from radius 1 to 5 over 1 s (frames 1 to 4).
class ShockWaveTest : public MonsterSkillFixture {
  protected:
    ShockWaveTest() : _wave(Bind(ShockWaveMonsterSkill::Create(30.0f, 1.0f, 5.0f, 1.0f))) {
        PlaceBoss({0.0f, 0.0f, 3.0f});
    }
    ShockWaveMonsterSkill& _wave;
};

TEST_F(ShockWaveTest, AHeroInsideWhenTheGrowthEndsTakesDoubleDamage) {
    // A known speed set before the use lets the test see both the near standstill while charging
    // and its return afterwards.
    _boss->SetSpeed(2.0f);
    engine::Promise<> use = _wave.UseSkill(*_boss);
    EXPECT_TRUE(_wave.IsCharging());
    EXPECT_LT(_boss->GetSpeed(), 0.001f);
    // Three frames are 0.75 s of the one-second growth, so the use is still open; the fourth
    // completes it and deals the hit.
    Quarters(3);
    EXPECT_TRUE(use.IsPending());
    Quarters(1);
    EXPECT_TRUE(use.IsResolved());
    EXPECT_FLOAT_EQ(HeroLoss(), BossHit(2.0f));
    EXPECT_NEAR(_boss->GetSpeed(), 2.0f, 1e-4f);
    EXPECT_EQ(_wave.GetActiveWave(), nullptr);
}

// In the first case the hero stands 3 from the boss for three frames and is still not hit, so what
// counts is where he is when the growth ends.
TEST_F(ShockWaveTest, StepsOutOrInBeforeTheEndDecideTheHit) {
    struct Case {
        const char* name;
        engine::Vector3 start;
        engine::Vector3 atThreeQuarters;
        bool hit;
    };
    const Case cases[] = {
        {"steps out", {}, Away, false},
        {"steps in at the last moment", Away, {}, true},
    };
    for (const Case& c : cases) {
        MoveHero(c.start);
        Quarters(1);
        // The loss adds up over the cases, so each one is judged by its difference from this
        // value.
        const float before = HeroLoss();
        ASSERT_TRUE(_wave.UseSkill(*_boss).IsPending()) << c.name;
        Quarters(3);
        MoveHero(c.atThreeQuarters);
        Quarters(1);
        EXPECT_FLOAT_EQ(HeroLoss() - before, c.hit ? BossHit(2.0f) : 0.0f) << c.name;
        // By the shared counter's rule a use can wait up to the cooldown plus one second, here 30
        // + 1, so 32 leaves a second to spare.
        Seconds(32);  // past the cooldown
    }
}

// The boss 2 from the hero: charge 0.5 s, leap to the top by 1.5 s (frame 6), hang 0.5 s,
// land at 3 s (frame 12).
class SkyFallTest : public MonsterSkillFixture {
  protected:
    SkyFallTest() : _sky(Bind(SkyFallMonsterSkill::Create(30.0f, 0.5f, 0.5f, 3.0f))) {
        PlaceBoss({0.0f, 0.0f, 2.0f});
    }
    engine::Vector3 BossAt() const { return _boss->GetMonsterView()->GetTransform().Position(); }
    SkyFallMonsterSkill& _sky;
};

// The mark is placed at the top of the leap, on frame 6, and the landing six frames later ends the
// use, deals the damage and removes both views.
TEST_F(SkyFallTest, TheBossLandsOnTheMarkWhereTheHeroStoodAtTheTop) {
    engine::Promise<> use = _sky.UseSkill(*_boss);
    Quarters(6);
    EXPECT_FLOAT_EQ(BossAt().y, SkyFallMonsterSkill::FlyHeight);
    ASSERT_NE(_sky.GetTargetView(), nullptr);
    EXPECT_EQ(_sky.GetTargetView()->GetTransform().Position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(use.IsPending());
    Quarters(6);
    EXPECT_TRUE(use.IsResolved());
    EXPECT_EQ(BossAt(), engine::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(HeroLoss(), BossHit(3.0f));
    EXPECT_EQ(_sky.GetTargetView(), nullptr);
    EXPECT_EQ(_sky.GetSkillView(), nullptr);
}

TEST_F(SkyFallTest, AHeroWhoMovesAwayAfterTheTopIsNotHit) {
    _sky.UseSkill(*_boss);
    // The hero moves only after the mark is set. Moving him earlier would move the mark along and
    // defeat the test.
    Quarters(6);
    MoveHero({0.0f, 0.0f, -10.0f});
    Quarters(6);
    EXPECT_EQ(BossAt(), engine::Vector3(0, 0, 0));  // the mark stayed
    EXPECT_FLOAT_EQ(HeroLoss(), 0.0f);
}

TEST_F(SkyFallTest, TheCounterStandsStillWhileTheBossIsAway) {
    _sky.UseSkill(*_boss);
    const float elapsed = _sky.GetElapsedTime();
    // The ticks are sent by hand without running frames, so the leap does not advance and the boss
    // is still away for all three.
    for (int i = 0; i < 3; ++i) _sky.SecondTick();
    EXPECT_FLOAT_EQ(_sky.GetElapsedTime(), elapsed);
}

class RaiseZombieTest : public MonsterSkillFixture {
  protected:
    // The summoning points are taken from the cage, so it has to be spawned before they can be
    // handed over.
    RaiseZombieTest() {
        _cage = battle::BossCageView::Spawn(*_cageTemplate, nullptr, {});
        _points.SetAuxPoints(_cage->AuxPoints);
    }
    battle::BossCageView* _cage = nullptr;
};

TEST_F(RaiseZombieTest, OneMonsterPerUseWithAnAmountOfOneAtAnAuxPoint) {
    RaiseZombie& raise = Bind(RaiseZombie::Create(1.0f, 1));
    EXPECT_TRUE(raise.UseSkill(*_boss).IsResolved());  // cooling for 1 + 1 s first
    Seconds(2);
    for (int use = 1; use <= 3; ++use) {
        engine::Promise<> pending = raise.UseSkill(*_boss);
        EXPECT_EQ(raise.MarkCount(), 1);
        Quarters(3);
        // The boss counts as a live monster: during the first use there is 1, after it 2, and
        // after the third 4. The summoned one appears on the fourth quarter, when the mark goes.
        EXPECT_EQ(LiveMonsters(), use) << "the boss and " << use - 1 << " summoned";
        Quarters(1);
        EXPECT_TRUE(pending.IsResolved());
        EXPECT_EQ(raise.MarkCount(), 0);
        EXPECT_EQ(LiveMonsters(), use + 1);
        Seconds(2);
    }
}

TEST_F(RaiseZombieTest, SummonsAtMostTheAmountAndStoppingBeforeTheSecondSummonsNone) {
    RaiseZombie& raise = Bind(RaiseZombie::Create(1.0f, 4));
    Seconds(2);
    ASSERT_TRUE(raise.UseSkill(*_boss).IsPending());
    // The number of marks is only bounded, from one up to the amount given to Create.
    EXPECT_GE(raise.MarkCount(), 1);
    EXPECT_LE(raise.MarkCount(), 4);
    raise.StopUseSkill();
    EXPECT_EQ(raise.MarkCount(), 0);
    // Two seconds are well past the one second after which marks turn into monsters, so only the
    // boss may be left.
    Quarters(8);
    EXPECT_EQ(LiveMonsters(), 1);
}

}  // namespace
}  // namespace skills::testing
