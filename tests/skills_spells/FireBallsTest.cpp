/*
 * Tests a skill that circles the hero with a ring of balls: which ring a level shows, how often a
 * ball hits, and what pausing and evolving do to it. Each test builds the skill from JSON text
 * through the fixture's Load, starts it and advances game time with RunSeconds. Hits are recorded
 * in the fixture's _hits and counted per monster, so monsters are placed on the ring's circle
 * where the balls pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "skills/spells/FireBallsPlayerSkill.h"
#include "skills/spells/FireBallsPlayerSkillView.h"
#include "skills/spells/FireBallsSetView.h"
#include "skills/spells/MagicLightsPlayerSkill.h"
#include "skills_spells/SkillFieldFixture.h"

namespace skills {
namespace {

using testing::SkillJson;

// Each list has one entry per level: level 1 is two balls at radius 2.0 for 0.5, level 2 three at
// 2.5 for 0.75. The speeds text is pasted in raw, so it must be a JSON array.
std::string FireBalls(const std::string& speeds = "[90.0, 90.0]") {
    return SkillJson("FireBallsPlayerSkill", 2,
                     R"("playerSkillView":{"ballRadius":0.4},"damageConfig":[0.5,0.75],)"
                     R"("ballsCountConfig":[2,3],"radiusConfig":[2.0,2.5],)"
                     R"("rotationSpeedConfig":)" +
                         speeds,
                     "MagicLightsPlayerSkill");
}

class FireBallsTest : public testing::SkillFieldFixture {
  protected:
    // The shown ring's index, or -1 when several or none are shown.
    static int ShownRing(const FireBallsPlayerSkillView& view) {
        int shown = -1;
        for (std::size_t i = 0; i < view.Sets().size(); ++i) {
            if (!view.Sets()[i]->GetGameObject().ActiveSelf()) continue;
            // A second active ring makes the result -1, so a level-up that left the old ring
            // visible fails the test.
            if (shown >= 0) return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }
};

TEST_F(FireBallsTest, ALevelUpSwapsTheRingAtOnce) {
    FireBallsPlayerSkill& skill = Load<FireBallsPlayerSkill>(FireBalls());
    skill.StartUsingSkill();
    FireBallsPlayerSkillView* view = skill.BallsView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetTransform().IsChildOf(*_players->GetPlayerPosition()));
    EXPECT_EQ(ShownRing(*view), 1) << "two balls at level 1";

    skill.LevelUpSkill();
    ASSERT_EQ(ShownRing(*view), 2) << "the ring of three, without waiting for a frame";
    const FireBallsSetView& ring = *view->Sets()[2];
    EXPECT_EQ(ring.BallCount(), 3);
    EXPECT_FLOAT_EQ(ring.Radius(), 2.5f);
    // All balls share the same local x, so the angle between them has to come from their parents.
    for (const engine::Transform* ball : ring.Balls())
        EXPECT_FLOAT_EQ(ball->LocalPosition().x, 2.5f);
    EXPECT_FLOAT_EQ(skill.Damage(), 0.75f);

    skill.LevelUpSkill();  // at the top level nothing changes
    EXPECT_EQ(skill.SkillLevel(), 2);
    EXPECT_EQ(ShownRing(*view), 2);
}

TEST_F(FireBallsTest, AMonsterIsHitOncePerEntryIntoABall) {
    struct Case {
        const char* speeds;  // degrees per second
        float seconds;
        // A range, because the second monster stands a quarter turn from both balls: their centres
        // pass at about 0.5, 1.5 and 2.5 s, and a fourth entry may begin early.
        int minHits, maxHits;
    };
    const Case cases[] = {
        // A ball standing on the monster touches it once, however long it stays.
        {"[0.001, 0.001]", 3.0f, 1, 1},
        // Two balls at half a turn a second: a ball passes every second.
        {"[180.0, 180.0]", 3.2f, 3, 4},
    };
    // Each case's monster on its own spot of the ring's circle; the first stands under a ball.
    const engine::Vector3 spots[] = {{2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.speeds);
        // Monsters of earlier rows stay on the field, so the record is cleared and hits are
        // counted by monster id.
        _hits.clear();
        FireBallsPlayerSkill& skill = Load<FireBallsPlayerSkill>(FireBalls(c.speeds));
        battle::Monster& monster = Monster(spots[i], -1);
        skill.StartUsingSkill();
        RunSeconds(c.seconds);
        EXPECT_GE(HitsOn(monster.GetMonsterID()), c.minHits);
        EXPECT_LE(HitsOn(monster.GetMonsterID()), c.maxHits);
        ASSERT_FALSE(_hits.empty());
        EXPECT_FLOAT_EQ(_hits.front().second, 0.5f);
        // The fixture keeps each loaded skill until the test ends; a ring left running would add
        // its hits to the next row's record.
        skill.StopUsingSkill();
    }
}

TEST_F(FireBallsTest, AfterEvolvingTheRingIsGoneForGood) {
    FireBallsPlayerSkill& skill = Load<FireBallsPlayerSkill>(FireBalls());
    battle::Monster& monster = Monster({2.0f, 0.0f, 0.0f}, -1);
    skill.StartUsingSkill();
    skill.EvolveSkill();
    EXPECT_FALSE(skill.BallsSpawned());
    EXPECT_EQ(skill.BallsView(), nullptr);
    // None of these calls may bring the ring back. The monster stands at the ring's radius of 2.0,
    // so a returning ball would show up as a hit.
    skill.PauseUsingSkill();
    skill.ContinueUsingSkill();
    skill.StopUsingSkill();
    RunSeconds(3.0f);
    EXPECT_EQ(HitsOn(monster.GetMonsterID()), 0);
    EXPECT_EQ(skill.BallsView(), nullptr);

    // The lights use the same radius of 2.0, so the monster already on the field lies on their
    // circle too.
    MagicLightsPlayerSkill& lights = Load<MagicLightsPlayerSkill>(
        SkillJson("MagicLightsPlayerSkill", 1,
                  R"("playerSkillView":{},"damageConfig":1.6,"ballsCountConfig":4,)"
                  R"("rotationSpeedConfig":180.0,"radiusConfig":2.0)"));
    lights.StartUsingSkill();
    EXPECT_EQ(lights.SkillLevel(), 1);
    ASSERT_NE(lights.BallsView(), nullptr);
    RunSeconds(1.0f);
    EXPECT_GE(HitsOn(monster.GetMonsterID()), 1) << "the lights take over";
    EXPECT_FLOAT_EQ(_hits.back().second, 1.6f);
}

TEST_F(FireBallsTest, PausedBallsTouchButDoNotHurt) {
    FireBallsPlayerSkill& skill = Load<FireBallsPlayerSkill>(FireBalls("[180.0, 180.0]"));
    battle::Monster& monster = Monster({2.0f, 0.0f, 0.0f}, -1);
    skill.StartUsingSkill();
    skill.PauseUsingSkill();
    // Two seconds at 180 degrees per second is a full turn, enough for both balls to sweep over
    // the monster, so the pause must be what holds back the hits.
    RunSeconds(2.0f);
    EXPECT_EQ(HitsOn(monster.GetMonsterID()), 0);
    EXPECT_NE(skill.BallsView(), nullptr) << "pausing keeps the ring";
    skill.ContinueUsingSkill();
    RunSeconds(2.0f);
    EXPECT_GE(HitsOn(monster.GetMonsterID()), 1);
}

}  // namespace
}  // namespace skills
